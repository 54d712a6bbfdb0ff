// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "shell/activation.h"
#include "shell/buttonstyle.h"
#include "shell/debut.h"
#include "shell/modalguard.h"
#include "shell/scheduler.h"
#include "surface/pagefont.h"

namespace volterna {

namespace {

Program* current = nullptr;

// The look shared by all windows: light grey windows and buttons, black text, the pinned font.
void applyLook() {
    installPinnedFonts();
    QApplication::setStyle(new ButtonStyle);
    QPalette palette = QApplication::style()->standardPalette();
    const QColor grey(192, 192, 192);
    palette.setColor(QPalette::Window, grey);
    palette.setColor(QPalette::Button, grey);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(palette);
}

}  // namespace

Program::Program(WindowFactory createWindow) : m_createWindow(createWindow), m_outer(current) {
    current = this;
    if (!m_outer) {
        applyLook();
        QApplication::setQuitOnLastWindowClosed(false);
        // Every window that goes (the program's, the toolkit's dialogs and popups) gives control
        // back to the window under it. A program nested for a booklet shows no window and leaves
        // that to the student's.
        qApp->installEventFilter(this);
        // The X focus landing on a window that cannot take input (a disabled one, or one under a
        // modal window) goes on to the window that has control.
        watchDesktopFocus([](unsigned long nativeId) {
            if (current)
                current->focusedOnDesktop(nativeId);
        });
        // While a modal window or a popup menu is up, the other windows' controls stay silent.
        new ModalGuard(this);
    }
}

Program::~Program() {
    if (qApp)
        qApp->removeEventFilter(this);
    for (auto& window : m_windows)
        delete window.data();
    current = m_outer;
}

void Program::recordModalWindows(std::function<void(Window&)> record) {
    m_record = std::move(record);
}

Program& Program::instance() {
    Q_ASSERT(current);
    return *current;
}

void Program::start() {
    Debut& debut = get<Debut>();
    connect(&debut.timer1(), &Timer::tick, this, &Program::splashTick);
    debut.show();
}

void Program::splashTick() {
    // The splash timer ticks once in the program's life.
    get<Debut>().timer1().setEnabled(false);
    for (WindowId id : startupLoadOrder)
        window(id);
    window(WindowId::Menu).show();
    window(WindowId::Debut).hide();
}

Window& Program::window(WindowId id) {
    QPointer<Window>& slot = m_windows[size_t(id)];
    if (!slot) {
        slot = m_createWindow(id, *this);
        if (m_record)
            slot->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *slot;
}

bool Program::isLoaded(WindowId id) const {
    return !m_windows[size_t(id)].isNull();
}

void Program::showModal(WindowId id) {
    QPointer<Window> w = &window(id);
    if (m_record) {
        recordAndLeave(*w);
        if (w && w->closeRequested() && m_windows[size_t(id)] == w) {
            m_windows[size_t(id)].clear();
            delete w.data();
        }
        return;
    }
    // The modal guard keeps the other windows' controls silent until the window has been left.
    w->exec();
    if (w && w->closeRequested() && m_windows[size_t(id)] == w) {
        // Left by its own button: destroyed now, so its next use starts from its design.
        m_windows[size_t(id)].clear();
        delete w.data();
    }
}

void Program::recordAndLeave(Window& w) {
    w.show();
    m_record(w);
    for (QPushButton* button : w.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisibleTo(&w)) {
            button->click();
            break;
        }
    w.hide();
}

void Program::close(WindowId id) {
    QPointer<Window>& slot = m_windows[size_t(id)];
    if (!slot)
        return;
    Window* w = slot.data();
    slot.clear();
    w->hide();
    // The window may be closing from one of its own handlers: destroy it once that returns.
    w->deleteLater();
}

void Program::openFromMenu(WindowId id) {
    enable(WindowId::Menu, false);
    Window& w = window(id);
    w.show();
    w.activateWindow();
}

void Program::enable(WindowId id, bool enabled) {
    Window& w = window(id);
    w.setEnabled(enabled);
    // The window given back takes the keyboard again, as the one just left disappears.
    if (enabled && w.isVisible())
        w.activateWindow();
}

QWidget* Program::windowInControl(const QWidget* except) const {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != except)
        return modal->window();
    Window* menu = nullptr;
    for (const QPointer<Window>& w : m_windows) {
        if (!w || w == except || !w->isVisible())
            continue;
        if (w->id() == WindowId::Menu)
            menu = w;
        else if (w->isEnabled())
            return w;
    }
    return menu;
}

void Program::giveControlBack() {
    if (m_controlPending)
        return;
    m_controlPending = true;
    QTimer::singleShot(0, this, [this] {
        m_controlPending = false;
        activateWindowInControl();
        // Some window managers hand the focus on by themselves a little later (to a window of
        // their own when the window under the one that went cannot take it): ask again then.
        const int check = ++m_controlChecks;
        for (int ms : {200, 600})
            QTimer::singleShot(ms, this, [this, check] {
                if (check == m_controlChecks)
                    activateWindowInControl();
            });
    });
}

void Program::activateWindowInControl() {
    // A popup (a menu of the bar, the print choices) keeps the keyboard until it goes.
    if (m_quit || QApplication::activePopupWidget())
        return;
    QWidget* target = windowInControl();
    if (!target || !target->isVisible() || (target->windowState() & Qt::WindowMinimized))
        return;
    // Raised too, for a desktop without a window manager; activation gives the window's focus
    // widget the keyboard again.
    activateOnDesktop(target);
}

void Program::focusedOnDesktop(unsigned long nativeId) {
    const QWidget* control = windowInControl();
    for (const QPointer<Window>& w : m_windows)
        if (w && w != control && w->isVisible() && w->windowHandle() &&
            w->windowHandle()->winId() == WId(nativeId)) {
            giveControlBack();
            return;
        }
}

bool Program::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        giveControlBack();
    return QObject::eventFilter(watched, event);
}

void Program::quit() {
    if (m_quit)
        return;
    m_quit = true;
    for (WindowId id : quitOrder)
        close(id);
    // The shared windows are all closed by now; none is left behind, loaded or not.
    for (int i = 0; i < windowCount; ++i)
        close(WindowId(i));
    emit finished();
}

}  // namespace volterna
