#pragma once
// The heat sink window: thermal resistances, calculator, example, exercise and mounting.

#include "shell/topicwindow.h"
#include "ui_dissip.h"

namespace volterna {

class Dissip : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Dissip;
    explicit Dissip(QWidget* parent = nullptr);

    Ui::Dissip& ui() { return m_ui; }

    // "Dissipateur": the heat sink page.
    void showPage();

private:
    void resetOnReturn() override;

    Ui::Dissip m_ui;
};

}  // namespace volterna
