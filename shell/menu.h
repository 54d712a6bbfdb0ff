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

private:
    void buildMenuBar();

    QMenuBar* m_bar;
};

}  // namespace volterna
