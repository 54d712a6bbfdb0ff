// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/toolkitanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>

#include "shell/window.h"

namespace volterna {

ToolkitAnswers::ToolkitAnswers() {
    m_poller.setInterval(1);
    QObject::connect(&m_poller, &QTimer::timeout, [this] { poll(); });
    m_poller.start();
}

void ToolkitAnswers::answer(Answer a) {
    m_answers << std::move(a);
}

QWidget* ToolkitAnswers::top() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->isVisible() ? popup : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || qobject_cast<Window*>(modal))
        return nullptr;
    return modal;
}

void ToolkitAnswers::dismiss(QWidget& w) {
    if (auto* box = qobject_cast<QMessageBox*>(&w)) {
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else if (!box->buttons().isEmpty())
            box->buttons().constFirst()->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(&w)) {
        dialog->reject();
    } else {
        w.close();
    }
}

bool ToolkitAnswers::press(QWidget& w, const QString& captionOrName) {
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        QString caption = b->text();
        caption.remove(u'&');
        if ((caption == captionOrName || b->objectName() == captionOrName) && b->isVisible() &&
            b->isEnabled()) {
            b->click();
            return true;
        }
    }
    return false;
}

void ToolkitAnswers::poll() {
    QWidget* w = top();
    if (!w || w == m_answered)
        return;
    m_answered = w;
    if (m_answers.isEmpty()) {
        m_failures << QStringLiteral("unexpected %1 \"%2\"")
                          .arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
        dismiss(*w);
        return;
    }
    // Answered from the event loop, not from inside the poll: an answer that brings up another
    // window (a dialog chosen in the print menu, a message box over a dialog) waits in there, and
    // the poll must go on to answer that one.
    QTimer::singleShot(0, &m_poller,
                       [this, w = QPointer<QWidget>(w), next = m_answers.takeFirst()] {
                           if (!w) {
                               m_failures << QStringLiteral("a window went away before its answer");
                               return;
                           }
                           next(*w);
                           // A window that stays open once answered is not answered again; one that
                           // comes back on top after a window its answer opened over it (which the
                           // poll answered meanwhile) is.
                           if (top() != w)
                               m_answered = nullptr;
                       });
}

}  // namespace volterna
