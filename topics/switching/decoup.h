#pragma once
// The switching supply window: its structures and the converter pages.

#include "shell/topicwindow.h"
#include "ui_decoup.h"

namespace volterna {

class Decoup : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Decoup;
    explicit Decoup(QWidget* parent = nullptr);

    Ui::Decoup& ui() { return m_ui; }

    // "Alimentation à découpage": the structure pages of the switching supply.
    void showPage();

private:
    void resetOnReturn() override;

    Ui::Decoup m_ui;
};

}  // namespace volterna
