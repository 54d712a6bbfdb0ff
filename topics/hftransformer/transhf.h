// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The HF transformer window of switching supplies: the animated principle of a ferrite-core
// transformer, the page on the interest of a high working frequency, the winding convention
// and the worked flyback design.

#include <array>

#include "shell/topicwindow.h"
#include "ui_transhf.h"

namespace volterna {

class PrincipleAnimation;
class Timer;

class TransHF : public TopicWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::TransHF;
    explicit TransHF(QWidget* parent = nullptr);

    Ui::TransHF& ui() { return m_ui; }

    // "Pour alimentation à découpage": the principle of the HF transformer, drawn in four
    // steps by the four timers, two seconds apart; the window is shown and takes the keyboard.
    // "Retourner" leaves the timers running: a step still pending draws on the hidden page.
    void principeHF();
    // The principle drawn whole at once, without waiting for its steps (the course booklet).
    bool finishPrinciple() override;

    // The page on the interest of a high working frequency, shown on the results window
    // (from "Intérêt" and from the "?" of the switching supply window).
    void transfoHF();

    // "Intérêt": the page on the interest of a high working frequency.
    void showInterest();
    // "Convention": the winding convention page of the mains transformer window.
    void showConvention();
    // "Exemple": the flyback design notes window, this window disabled until it is left.
    void showExample();

    // The animation timers Timer1 to Timer4 (2000 ms each, disabled at design).
    Timer& timer(int n) const { return *m_timers[size_t(n - 1)]; }

private:
    Ui::TransHF m_ui;
    std::array<Timer*, 4> m_timers{};
    PrincipleAnimation* m_animation = nullptr;
};

}  // namespace volterna
