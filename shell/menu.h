// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the menu bar from which every topic is opened, and the program's icon.

#include <QMenuBar>
#include <span>

#include "shell/window.h"

namespace volterna {

class Program;

// One item of the menu bar: its name, its caption (exact, trailing spaces space the titles apart
// on the bar; the French source, translated when the bar is built), the menu it stands under
// (empty: on the bar itself) and what choosing it does. An entry that other entries stand under
// is a sub-menu and has no action.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* under;
    void (*action)(Program&);
};

class Menu : public Window {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Menu;
    // `entries`: the menu bar, in order (the table lives with what it opens, app/menutable.h).
    explicit Menu(std::span<const MenuEntry> entries, QWidget* parent = nullptr);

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
    void buildMenuBar(std::span<const MenuEntry> entries);

    QMenuBar* m_bar;
};

}  // namespace volterna
