// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Gives a window the keyboard on the desktop: the toolkit's activation request, and on X11 a
// request stamped with the server's current time. The toolkit stamps its request with the time of
// the last input event; a window manager that has moved the focus since (to a window of its own,
// when the window under one that went cannot take the keyboard) has a later time, and the X
// server then ignores the older request.

class QWidget;

namespace volterna {

void activateOnDesktop(QWidget* window);

// On X11, calls back with the native id of each window that receives the keyboard focus from the
// X server, before the toolkit may turn it away (the toolkit hands a focus that lands on a window
// under a modal one to the modal window with an old time stamp, which some window managers
// ignore). Installed once for the application; a no-op elsewhere.
void watchDesktopFocus(void (*focused)(unsigned long nativeId));

}  // namespace volterna
