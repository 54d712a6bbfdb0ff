// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menu bar of the main window: one row per item, with what choosing it opens.

#include <span>

#include "shell/menu.h"

namespace volterna {

// The items, in the order of the bar and its menus.
std::span<const MenuEntry> menuTable();

}  // namespace volterna
