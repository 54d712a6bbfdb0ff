#pragma once
// The converter sub-window of the switching supply window (flyback and forward).

#include "shell/topicwindow.h"
#include "ui_fly.h"

namespace volterna {

class Fly : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Fly;
    explicit Fly(QWidget* parent = nullptr);

    Ui::Fly& ui() { return m_ui; }

private:
    Ui::Fly m_ui;
};

}  // namespace volterna
