// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The splash window shown at start, reused later as the author page.

#include "shell/window.h"
#include "ui_debut.h"

namespace volterna {

class Timer;

class Debut : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Debut;
    explicit Debut(QWidget* parent = nullptr);

    // The splash timer: 5000 ms, enabled at design; its one tick brings up the menu.
    Timer& timer1() const { return *m_timer1; }

    // "Auteur": the author page on this window, opened like a topic window.
    void showAuthor();

    // The author page's text: seven lines.
    static QString authorText();

private:
    void leaveAuthor();

    Ui::Debut m_ui;
    Timer* m_timer1;
};

}  // namespace volterna
