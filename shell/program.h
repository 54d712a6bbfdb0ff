// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program: the registry of the nineteen windows (loaded on first use, closed when left),
// the start-up sequence, quitting, and the few variables the whole program shares. Which class
// each window is, the topics' included, is known above the shell only: the registry is given a
// factory that makes them (app/windows.h).

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "shell/windowid.h"

namespace volterna {

class Program;
class Timer;
class Window;

// Makes the window `id` of `program`, in its designed state.
using WindowFactory = Window* (*)(WindowId id, Program& program);

class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(WindowFactory createWindow);
    ~Program() override;

    // The running program. A second program made while one runs stands in for it until it is
    // destroyed (the booklet takes its own windows through their pages that way, leaving the
    // student's windows as they are).
    static Program& instance();

    // What makes this program's windows (a program nested for a booklet makes its own the same
    // way).
    WindowFactory windowFactory() const { return m_createWindow; }

    // Booklet use: the windows of this program are never put on the screen, and a window that
    // would be shown modal and waited for is handed to `record`, then left by its default button
    // at once, as a student reading it and going on would.
    void recordModalWindows(std::function<void(Window&)> record);

    // Loads and shows the splash window; its timer brings up the menu 5000 ms later.
    void start();

    // The window, loaded (created hidden, in its designed state, centred) on first use.
    Window& window(WindowId id);
    template <class W>
    W& get() {
        return static_cast<W&>(window(W::Id));
    }
    bool isLoaded(WindowId id) const;

    // Shows a window modal and returns when it has been left; a window that asked to be closed
    // is destroyed then, so its next use starts from its designed state.
    void showModal(WindowId id);

    // Closes (destroys) a window; its next use loads it again.
    void close(WindowId id);

    // Opens a topic window (or the author or publisher window) by the navigation rule: the menu
    // is disabled, then the prepared window is shown modeless.
    void openFromMenu(WindowId id);
    // Enables or disables a whole window; a window enabled again (when a topic window or a
    // sub-window is left) becomes the active window.
    void enable(WindowId id, bool enabled = true);

    // The window that has control: the modal window on top (the program's or the toolkit's),
    // else the open topic window, sub-window or About window, else the menu; `except` is left
    // out (a window about to be shown). Null before any window is shown.
    QWidget* windowInControl(const QWidget* except = nullptr) const;
    // Soon (once the current event is over): activates the window that has control, with its
    // focus where it was left. Called whenever a window goes, and when a window that cannot take
    // input is activated by the window manager.
    void giveControlBack();

    // Closes the windows in the quitting order and ends the program.
    void quit();
    bool hasQuit() const { return m_quit; }

    // The answer of the last value prompt; empty when it was cancelled.
    QString valeurSaisie;
    // The shared drawing origin, in pixels of the page being drawn on.
    double origineX = 0;
    double origineY = 0;
    // The caption the example window stands in once an example has been left; empty before.
    QString exempleStandingCaption;

signals:
    // The program has quit: the application may end.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void splashTick();
    void activateWindowInControl();
    void focusedOnDesktop(unsigned long nativeId);
    void recordAndLeave(Window& w);

    WindowFactory m_createWindow;
    std::array<QPointer<Window>, windowCount> m_windows;
    Timer* m_splashTimer = nullptr;
    bool m_quit = false;
    Program* m_outer = nullptr;
    std::function<void(Window&)> m_record;
    bool m_controlPending = false;
    int m_controlChecks = 0;
};

}  // namespace volterna
