#pragma once
// Gives a window the keyboard on the desktop: the toolkit's activation request, and on X11 a
// request stamped with the server's current time. The toolkit stamps its request with the time of
// the last input event; a window manager that has moved the focus since (to a window of its own,
// when the window under one that went cannot take the keyboard) has a later time, and the X
// server then ignores the older request.

class QWidget;

namespace volterna {

void activateOnDesktop(QWidget* window);

}  // namespace volterna
