// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scrolling text box that the student reads with the keyboard (the flyback design notes, read
// only, with a caret that screen readers follow line by line): it draws the dotted focus frame
// of the program's controls while it has the keyboard.

#include <QPlainTextEdit>

namespace volterna {

class NotesBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};

}  // namespace volterna
