// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The titles of the menu bar, exactly as the student sees them (their trailing spaces space the
// titles apart on the bar), for the tests and the gallery that choose menu items by caption.

#include <QString>

namespace volterna::bar {

inline const QString alimentation = QStringLiteral("Alimentation      ");
inline const QString transformateur = QStringLiteral("Transformateur      ");
inline const QString redresseur = QStringLiteral("Redresseur      ");
inline const QString filtre = QStringLiteral("Filtre      ");
inline const QString dissipateur = QStringLiteral("Dissipateur     ");
inline const QString apropos = QStringLiteral("A propos...      ");
inline const QString quitter = QStringLiteral("Quitter le programme");

}  // namespace volterna::bar
