// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place that knows the class of every window, the topics' included: the factory the
// program's registry makes its windows with (shell/program.h).

#include "shell/windowid.h"

namespace volterna {

class Program;
class Window;

// Makes the window `id` of `program`, hidden, in its designed state.
Window* createWindow(WindowId id, Program& program);

}  // namespace volterna
