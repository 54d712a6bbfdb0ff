// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mains transformer window: the animated principle, the calculator and the reference pages.

#include <array>

#include "shell/topicwindow.h"
#include "ui_transfo.h"

namespace volterna {

class PrincipleAnimation;
class Timer;

class Transfo : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Transfo;
    explicit Transfo(QWidget* parent = nullptr);

    Ui::Transfo& ui() { return m_ui; }

    // "Pour alimentation linéaire": the principle of the transformer, drawn in four steps by
    // the four timers, two seconds apart; the window is shown and takes the keyboard.
    void principe();
    // The principle drawn whole at once, without waiting for its steps (the course booklet).
    bool finishPrinciple() override;

    // "Calculs": asks P, V2, B and d, then shows the transformer's dimensions on the results
    // window.
    void calculate();
    // "Détermination": the sizing method, on the results window.
    void showDetermination();
    // "Choix": the standard secondary voltages and apparent powers, on the results window.
    void showChoice();
    // "Convention": the winding convention with its picture, on the results window. The HF
    // transformer window shows the same page: the focus goes to the "Retourner" of whichever of
    // the two transformer windows is visible.
    void showConvention();
    // "Exemple": the apparent power of the transformer of a regulated 5 V, 1 A supply, on the
    // example window.
    void showExample();

    // The animation timers Timer1 to Timer4 (2000 ms each, disabled at design).
    Timer& timer(int n) const { return *m_timers[size_t(n - 1)]; }

private:
    void resetOnReturn() override;

    Ui::Transfo m_ui;
    std::array<Timer*, 4> m_timers{};
    PrincipleAnimation* m_animation = nullptr;
};

}  // namespace volterna
