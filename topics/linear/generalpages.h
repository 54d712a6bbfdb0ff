// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two general pages of the "Alimentation" menu, shown modal on the results window from the
// menu itself: the menu stays enabled (the modal window blocks it meanwhile).

namespace volterna {

class Program;

// "Généralités": regulated supplies and their characteristics.
void showGeneralPage(Program& program);
// "Etude comparative": linear against switching supplies.
void showComparisonPage(Program& program);

}  // namespace volterna
