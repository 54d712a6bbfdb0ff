// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program tells assistive technologies (screen readers) beyond what the toolkit tells
// by itself, for every window:
// - an entry box whose `labelledBy` property names a text box of its window is named by that
//   text (the prompt's question, its runs of spaces read as one) and labelled by it;
// - the grey, inert text boxes (prompt texts, messages, the texts beside pictures) read as
//   static text named by what they show, greyed only when their window is;
// - a window whose `alert` property is set is an alert: its caption is its name, its message
//   (the text box its `alert` property names) its description, and showing it is announced;
// - a picture whose `decorative` property is set is hidden from assistive technologies;
// - the items of a menu bar are disabled while their window is;
// - a read-only text box that takes the keyboard shows a focus frame while it has it.

class QWidget;

namespace volterna {

// Completes a window's accessibility once its controls exist (called once per window).
void completeAccessibility(QWidget& window);

}  // namespace volterna
