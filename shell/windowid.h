// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The nineteen windows of the program and the orders in which the shell loads and closes them.

#include <QString>
#include <array>

namespace volterna {

enum class WindowId {
    Debut,
    Menu,
    Valeur,
    Msge,
    Result,
    Exemple,
    Photo,
    Tarvelon,
    Linear,
    Decoup,
    Fly,
    Redress,
    Condo,
    FiltreLC,
    Dissip,
    Transfo,
    TransHF,
    ExHF,
    Oscillo,
};
inline constexpr int windowCount = 19;

// The windows loaded by the splash tick, in their load order.
inline constexpr std::array<WindowId, 12> startupLoadOrder = {
    WindowId::Condo,    WindowId::Decoup,  WindowId::Dissip,  WindowId::ExHF,
    WindowId::FiltreLC, WindowId::Fly,     WindowId::Linear,  WindowId::Menu,
    WindowId::Tarvelon, WindowId::Redress, WindowId::Transfo, WindowId::TransHF,
};

// The windows that "Quitter le programme" closes, in that order.
inline constexpr std::array<WindowId, 13> quitOrder = {
    WindowId::Condo,   WindowId::Decoup,  WindowId::Dissip,  WindowId::ExHF, WindowId::FiltreLC,
    WindowId::Fly,     WindowId::Linear,  WindowId::Debut,   WindowId::Menu, WindowId::Tarvelon,
    WindowId::Redress, WindowId::Transfo, WindowId::TransHF,
};

// The window's name, which is also its objectName.
QString windowName(WindowId id);

}  // namespace volterna
