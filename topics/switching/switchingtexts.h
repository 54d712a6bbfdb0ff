// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the switching supply window and of its converter pages, without their windows:
// the structure page with the labels of its two block diagrams, the winding convention page, and
// for each of the three converters its caption and the choice-of-components text.

#include <QString>
#include <array>
#include <optional>

namespace volterna {

// The three converters the switching supply window opens, in the order in which the converter
// window recognises its caption.
enum class Converter { FlyComplete, FlyIncomplete, Forward };
inline constexpr std::array<Converter, 3> allConverters{
    Converter::FlyComplete, Converter::FlyIncomplete, Converter::Forward};

// The caption of the switching supply window while it shows its structures.
QString decoupPageCaption();
// The structure page, printed with one Print from the top left corner: the runs of spaces put
// "réseau" left of each diagram and the block labels under their blocks. Lines joined by CR LF.
QString decoupPageText();

// The winding convention page on the results window (the transformer's convention, with its
// caption), printed from y = 150 below the figure.
QString decoupConventionText();
// Where the convention text starts on the results window, in pixels.
inline constexpr double conventionTextTop = 150;

// The caption of the converter window for a converter, and the converter a caption names.
QString converterCaption(Converter converter);
std::optional<Converter> converterOfCaption(const QString& caption);

// The principle and choice-of-components text of a converter, as its text box receives it:
// lines joined by CR LF; the long runs of spaces inside some lines push their second half onto
// the next line of the box.
QString converterChoiceText(Converter converter);

}  // namespace volterna
