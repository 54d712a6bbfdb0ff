#pragma once
// The mains transformer window: principle, calculator and reference pages.

#include <array>

#include "shell/topicwindow.h"
#include "ui_transfo.h"

namespace volterna {

class Timer;

class Transfo : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Transfo;
    explicit Transfo(QWidget* parent = nullptr);

    Ui::Transfo& ui() { return m_ui; }

    // "Pour alimentation linéaire": the principle of the transformer, drawn in four steps by
    // the four timers, two seconds apart.
    void principe();

    // The animation timers Timer1 to Timer4 (2000 ms each, disabled at design).
    Timer& timer(int n) const { return *m_timers[size_t(n - 1)]; }

private:
    void resetOnReturn() override;

    Ui::Transfo m_ui;
    std::array<Timer*, 4> m_timers{};
};

}  // namespace volterna
