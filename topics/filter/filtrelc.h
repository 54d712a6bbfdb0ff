#pragma once
// The L-C filter window: page, calculator, determinations, signals and example.

#include "shell/topicwindow.h"
#include "ui_filtrelc.h"

namespace volterna {

class FiltreLC : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::FiltreLC;
    explicit FiltreLC(QWidget* parent = nullptr);

    Ui::FiltreLC& ui() { return m_ui; }

    // "Filtre  L - C": the L-C filter page.
    void showPage();

private:
    void resetOnReturn() override;

    Ui::FiltreLC m_ui;
};

}  // namespace volterna
