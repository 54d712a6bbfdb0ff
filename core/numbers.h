// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The conversions of core/numtext.h on the program's own strings: every page, prompt and result
// text converts its numbers through these.

#include <QString>
#include <string_view>

#include "core/numtext.h"

namespace volterna {

// The Str form of a number (" 4.8", "-3").
inline QString strForm(double value) {
    return QString::fromStdString(numtext::strForm(value));
}

// The number a text starts with, by the leading-number rule.
inline double leadingNumber(const QString& text) {
    return numtext::leadingNumber(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

}  // namespace volterna
