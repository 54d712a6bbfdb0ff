#pragma once
// The linear supply window: structure, regulator, integrated regulator and example.

#include "shell/topicwindow.h"
#include "ui_linear.h"

namespace volterna {

class Linear : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Linear;
    explicit Linear(QWidget* parent = nullptr);

    Ui::Linear& ui() { return m_ui; }

    // "Alimentation linéaire": the structure page of the linear supply.
    void showPage();

private:
    void resetOnReturn() override;

    Ui::Linear m_ui;
};

}  // namespace volterna
