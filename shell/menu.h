// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the menu bar from which every topic is opened, and the program's icon.

#include <QMenuBar>

#include "shell/window.h"

namespace volterna {

class Menu : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Menu;
    explicit Menu(QWidget* parent = nullptr);

    QMenuBar* menuBar() const { return m_bar; }

protected:
    // The menu window is the first window: it has no owner.
    QWidget* ownerWhenShown() const override { return nullptr; }
    // Its close box, where a window manager draws one, quits as "Quitter le programme" does.
    void closeBoxPressed() override;
    // Minimised by the student, it stays in the task bar, unless a window of the program is open
    // over it.
    bool staysShown() const override;

private:
    void buildMenuBar();

    QMenuBar* m_bar;
};

}  // namespace volterna
