// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worked preliminary design of a flyback supply's transformer, as the notes window shows
// it: the supply's requirements (« cahier des charges ») printed above the text box and the design
// notes inside it. Every number is part of the texts; nothing is computed.

#include <QString>

namespace volterna {

// One Print: an empty line, then the eight lines of the requirements.
QString flybackRequirementsText();

// The design notes in four sections (turns, air gap, conductor sections, skin effect), lines
// separated by CR LF, tabs between labels and formulas; the text ends with a space.
QString flybackNotesText();

}  // namespace volterna
