#pragma once
// The rectifier window: the three single-phase rectifiers and the choice of a rectifier.

#include "shell/topicwindow.h"
#include "ui_redress.h"

namespace volterna {

class Redress : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Redress;
    explicit Redress(QWidget* parent = nullptr);

    Ui::Redress& ui() { return m_ui; }

    // "Simple alternance": the half-wave rectifier.
    void showHalfWave();
    // "Par pont de Graetz": the bridge rectifier.
    void showBridge();
    // "Par transformateur à point milieu": the centre-tap rectifier.
    void showCentreTap();

private:
    Ui::Redress m_ui;
};

}  // namespace volterna
