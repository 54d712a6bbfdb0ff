// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/modalguard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSet>
#include <QShortcut>

#include "shell/picture.h"

namespace volterna {

namespace {

// What acts when pressed: buttons (option buttons included), clickable pictures, menu items and
// keyboard shortcuts.
bool isControl(const QObject* o) {
    return qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QAction*>(o) ||
           qobject_cast<const Picture*>(o) || qobject_cast<const QShortcut*>(o);
}

// Whether an object belongs to the window (is the window or one of its descendants, such as the
// message box a dialog opened over itself).
bool within(const QObject* o, const QWidget* window) {
    for (; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

}  // namespace

ModalGuard::ModalGuard(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

ModalGuard::~ModalGuard() {
    qApp->removeEventFilter(this);
    giveBackAll();
}

bool ModalGuard::isLayer(const QWidget* window) {
    return window->isModal() ||
           (window->windowType() == Qt::Popup && qobject_cast<const QMenu*>(window));
}

QWidget* ModalGuard::top() const {
    for (qsizetype i = m_layers.size() - 1; i >= 0; --i)
        if (QWidget* w = m_layers[i]; w && w->isVisible())
            return w;
    return nullptr;
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    // A window coming up or going away may change the one on top. The toolkit sends the show
    // event before the window is on the screen, so its controls are silenced before anything can
    // press them.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            if (type == QEvent::Show && isLayer(widget)) {
                m_layers.removeAll(widget);
                m_layers << widget;
            }
            update();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalGuard::update() {
    m_layers.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    QWidget* layer = top();

    QSet<QObject*> wanted;
    if (layer) {
        // A popup menu offers actions that may belong to the window under it (a dialog's
        // context menu): those act.
        const QList<QAction*> offered =
            qobject_cast<QMenu*>(layer) ? layer->actions() : QList<QAction*>{};
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (within(window, layer))
                continue;
            for (QObject* o : window->findChildren<QObject*>())
                if (isControl(o) && !within(o, layer) &&
                    !offered.contains(qobject_cast<QAction*>(o)))
                    wanted.insert(o);
        }
    }

    QList<QPointer<QObject>> silenced;
    for (const QPointer<QObject>& control : std::as_const(m_silenced)) {
        if (!control)
            continue;
        if (wanted.remove(control.data()))
            silenced << control;
        else
            control->blockSignals(false);
    }
    for (QObject* control : std::as_const(wanted))
        if (!control->signalsBlocked()) {
            control->blockSignals(true);
            silenced << control;
        }
    m_silenced = silenced;
}

void ModalGuard::giveBackAll() {
    for (const QPointer<QObject>& control : std::as_const(m_silenced))
        if (control)
            control->blockSignals(false);
    m_silenced.clear();
}

}  // namespace volterna
