// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a page text as the calculators write it, for the logic tests.

#include <QString>
#include <QStringList>

namespace volterna {

// The lines of a Print text; the Print statement ends the last line, so a text that ends with
// a line break of its own (an empty line more on the page) has none.
inline QStringList linesOf(const QString& text) {
    if (text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r'))
        return {};
    return text.split(QStringLiteral("\r\n"));
}

}  // namespace volterna
