#pragma once
// The flyback design notes window, a sub-window of the HF transformer window.

#include "shell/topicwindow.h"
#include "ui_exhf.h"

namespace volterna {

class ExHF : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::ExHF;
    explicit ExHF(QWidget* parent = nullptr);

    Ui::ExHF& ui() { return m_ui; }

private:
    Ui::ExHF m_ui;
};

}  // namespace volterna
