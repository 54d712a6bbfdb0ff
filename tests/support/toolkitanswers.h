// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers the toolkit's own windows over the program, which the driver leaves alone: the print
// menu and other popup menus, the save and print dialogs, message boxes. Each queued answer runs
// once, on the next of them to come up (or to come back on top, as a dialog does once the message
// box it opened has been left).

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace volterna {

class ToolkitAnswers {
public:
    using Answer = std::function<void(QWidget&)>;

    ToolkitAnswers();

    void answer(Answer a);
    bool answersLeft() const { return !m_answers.isEmpty(); }
    // The toolkit windows that came up with no answer queued (they were dismissed).
    QStringList failures() const { return m_failures; }

    // The toolkit's popup menu or modal window on top, or nullptr (a program's window on top is
    // the driver's to answer).
    static QWidget* top();
    // Leaves a toolkit window: a popup menu closes, a dialog or message box is cancelled.
    static void dismiss(QWidget& w);
    // Presses the button of a dialog or message box whose caption or name is given.
    static bool press(QWidget& w, const QString& captionOrName);

private:
    void poll();

    QList<Answer> m_answers;
    QStringList m_failures;
    QPointer<QWidget> m_answered;
    QTimer m_poller;
};

}  // namespace volterna
