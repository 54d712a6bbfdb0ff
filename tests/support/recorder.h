// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The recorder of modal windows: what each one showed when it came up, kept to be checked once
// the handler that showed it has returned (never check inside an answer), and the answers a
// calculator's runs are written with.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "support/driver.h"
#include "surface/page.h"

namespace volterna {

// What one modal window looked like when it came up.
struct SeenWindow {
    QString key;  // the suite's name for it (see KeyOf)
    QString caption;
    QString entry;  // the prompt's entry box: its text, selection and visibility
    QString selected;
    bool entryVisible = false;
    QString text;           // the prompt or message text
    QString checkedOption;  // the option button checked, if any
    QStringList page;       // the page's printed lines
    std::vector<PrintedLine> lines;
    std::vector<PageOp> ops;
    QStringList pictures;  // the pictures the page shows
    QString button;        // the caption and tooltip of the window's "Annuler"
    QString buttonTip;
    QSize client;
};

// A suite's name for a modal window: a prompt by what it asks, another window by its name.
using KeyOf = std::function<QString(Window& w)>;
// The name of a window that is not the value prompt ("result", "msge"...), else an empty text.
QString windowKey(Window& w);
// The text of the value prompt.
QString promptText(Window& w);

// What `w` shows now.
SeenWindow seenWindow(Window& w, const KeyOf& keyOf);
// Records each modal window it answers into `seen`, then applies `then`.
Driver::Answer record(QList<SeenWindow>& seen, KeyOf keyOf, Driver::Answer then);
// The keys of the windows seen, in order.
template <class Seen>
QStringList keys(const QList<Seen>& seen) {
    QStringList k;
    for (const SeenWindow& s : seen)
        k << s.key;
    return k;
}

// An answer written as a word: "" Annuler, "<empty>" an emptied entry box and OK, "@Name" picks
// the option Name, "@" or "!" presses Enter (the preset option, the default answer, OK of the
// message, Retourner of the results), anything else is typed and sent with OK.
Driver::Answer answerFor(const QString& word);

// The texts of printed lines.
QStringList texts(const std::vector<PrintedLine>& lines);
// The driver's failures on one line, for a test's message.
QString failures(const Driver& driver);

}  // namespace volterna
