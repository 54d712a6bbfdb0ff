// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/windowid.h"

namespace volterna {

QString windowName(WindowId id) {
    // One name per enum value, in the enum's order, so WindowId::Tarvelon (value 7) gives
    // "Tarvelon".
    static const char* const names[windowCount] = {
        "Debut",    "Menu",    "Valeur",  "Msge", "Result",  "Exemple", "Photo",
        "Tarvelon", "Linear",  "Decoup",  "Fly",  "Redress", "Condo",   "FiltreLC",
        "Dissip",   "Transfo", "TransHF", "ExHF", "Oscillo",
    };
    // The enum value indexes the table directly, with no range check.
    return QString::fromLatin1(names[int(id)]);
}

}  // namespace volterna
