#pragma once
// The filter capacitor window: page, calculator, standard values and example.

#include "shell/topicwindow.h"
#include "ui_condo.h"

namespace volterna {

class Condo : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Condo;
    explicit Condo(QWidget* parent = nullptr);

    Ui::Condo& ui() { return m_ui; }

    // "Condensateur de filtrage": the filter capacitor page.
    void showPage();

private:
    Ui::Condo m_ui;
};

}  // namespace volterna
