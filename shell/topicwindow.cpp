// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/topicwindow.h"

#include <QEvent>

#include "shell/photo.h"
#include "shell/program.h"

namespace volterna {

TopicWindow::TopicWindow(const WindowDesign& design, WindowId returnTo, const QString& photograph,
                         QWidget* parent)
    : Window(design, parent), m_returnTo(returnTo), m_photograph(photograph) {}

void TopicWindow::finishTopicDesign() {
    finishDesign();
    // Every topic design must have a button named Annuler: focusAnnuler and retourner use
    // m_annuler with no null check.
    m_annuler = findChild<QPushButton*>(QStringLiteral("Annuler"));
    Q_ASSERT(m_annuler);
    connect(m_annuler, &QPushButton::clicked, this, &TopicWindow::retourner);
    setCloseBoxButton(m_annuler);
    // BPIndustrie is optional; showPhoto is wired only when the design has it.
    if (auto* industrie = findChild<QPushButton*>(QStringLiteral("BPIndustrie")))
        connect(industrie, &QPushButton::clicked, this, &TopicWindow::showPhoto);
}

void TopicWindow::focusAnnuler() {
    m_annuler->setFocus(Qt::OtherFocusReason);
}

void TopicWindow::retourner() {
    // The return window is enabled before this one hides; resetOnReturn then runs on the hidden
    // window.
    leaveTo(m_returnTo);
    resetOnReturn();
}

void TopicWindow::openFromMenu() {
    Program::instance().openFromMenu(id());
}

void TopicWindow::openSubWindow(WindowId child) {
    // The focus is kept before setEnabled(false), since disabling takes it away; changeEvent puts
    // it back on re-enabling.
    m_focusBeforeSubWindow = focusWidget();
    setEnabled(false);
    Window& sub = Program::instance().window(child);
    sub.show();
    sub.activateWindow();
}

QWidget* TopicWindow::ownerWhenShown() const {
    Program& program = Program::instance();
    // The return window owns this one only while it is loaded and visible; otherwise the window in
    // control does.
    if (program.isLoaded(m_returnTo) && program.window(m_returnTo).isVisible())
        return &program.window(m_returnTo);
    return Window::ownerWhenShown();
}

void TopicWindow::changeEvent(QEvent* event) {
    Window::changeEvent(event);
    // Enabled again by the sub-window it opened: the focus goes back where the opening left it,
    // so that Enter means what it meant before.
    if (event->type() == QEvent::EnabledChange && isEnabled() && m_focusBeforeSubWindow) {
        m_focusBeforeSubWindow->setFocus(Qt::OtherFocusReason);
        // Cleared so that a later re-enabling not ended by a sub-window leaves the focus alone.
        m_focusBeforeSubWindow.clear();
    }
}

void TopicWindow::showPhoto() {
    focusAnnuler();
    // Only reached through the button's own signal, so the lookup finds it; its tooltip goes to
    // the photo window with the photograph.
    auto* industrie = findChild<QPushButton*>(QStringLiteral("BPIndustrie"));
    Photo::showPhotograph(industrie->toolTip(), m_photograph);
}

}  // namespace volterna
