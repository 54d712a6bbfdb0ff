// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/recorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "shell/window.h"

namespace volterna {

// The value prompt ("Valeur") gets an empty key, so a suite's KeyOf can name prompts by what they
// ask; any other window is keyed by its name in lower case, so "Result" gives "result".
QString windowKey(Window& w) {
    return w.objectName() == u"Valeur" ? QString() : w.objectName().toLower();
}

// A window without a "Texte" box gives an empty text.
QString promptText(Window& w) {
    auto* text = w.findChild<QTextEdit*>(QStringLiteral("Texte"));
    return text ? text->toPlainText() : QString();
}

SeenWindow seenWindow(Window& w, const KeyOf& keyOf) {
    SeenWindow s;
    s.key = keyOf(w);
    s.caption = w.windowTitle();
    // Without a "TexteValeur" box, entry and selected stay empty and entryVisible stays false.
    if (auto* entry = w.findChild<QLineEdit*>(QStringLiteral("TexteValeur"))) {
        s.entry = entry->text();
        s.selected = entry->selectedText();
        s.entryVisible = entry->isVisible();
    }
    s.text = promptText(w);
    // When more than one option is checked, the last one findChildren returns is the one kept.
    for (auto* option : w.findChildren<QRadioButton*>())
        if (option->isChecked())
            s.checkedOption = option->objectName();
    s.page = w.page().textLines();
    s.lines = w.page().printedLines();
    s.ops = w.page().ops();
    s.pictures = Driver::pagePictures(w);
    if (auto* button = w.findChild<QPushButton*>(QStringLiteral("Annuler"))) {
        s.button = button->text();
        s.buttonTip = button->toolTip();
    }
    s.client = w.clientSize();
    return s;
}

// `seen` is captured by reference, so the list must outlive the answer; keyOf is moved into the
// inspector.
Driver::Answer record(QList<SeenWindow>& seen, KeyOf keyOf, Driver::Answer then) {
    return Driver::inspect(
        [&seen, keyOf = std::move(keyOf)](Window& w) { seen << seenWindow(w, keyOf); },
        std::move(then));
}

Driver::Answer answerFor(const QString& word) {
    if (word.isEmpty())
        return Driver::cancel();
    if (word == u"<empty>")
        return Driver::emptyThenOk();
    // These are tested before the "@" prefix, so a bare "@" presses Enter instead of picking an
    // option with an empty name; "@Hacheur" picks "Hacheur".
    if (word == u"@" || word == u"!")
        return Driver::enter();
    if (word.startsWith(u'@'))
        return Driver::pick(word.mid(1));
    return Driver::type(word);
}

QStringList texts(const std::vector<PrintedLine>& lines) {
    QStringList t;
    for (const PrintedLine& l : lines)
        t << l.text;
    return t;
}

// Two failures "a" and "b" read as "a; b".
QString failures(const Driver& driver) {
    return driver.failures().join(QStringLiteral("; "));
}

}  // namespace volterna
