// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversions between the text a student types or reads and the numbers the calculators use.
// Pure standard C++ (no Qt), so that the fuzzer can build it on its own.

#include <cstdint>
#include <string>
#include <string_view>

namespace volterna::numtext {

// The leading-number rule: blanks anywhere in the text are ignored (space, tab, line feed,
// carriage return, no-break space U+00A0 and narrow no-break space U+202F), and so are the
// invisible formatting characters (Unicode general category Cf: the left-to-right and
// right-to-left marks, the zero-width space and joiners, the byte-order mark...); then the longest
// leading number is read: optional sign, digits, optional decimal separator (a point or a comma)
// and digits, optional exponent (E or e, optional sign, digits); the minus sign U+2212 reads
// like "-". A leading "&H" or "&O" (any case) reads a hexadecimal or octal whole number instead.
// Reading stops at the first character that does not fit; a text without a leading number reads
// 0. A magnitude too large for a double reads as an infinity with its sign; one too small reads
// as zero.
double leadingNumber(std::u16string_view text);

// The Str form: one leading space for a value that is zero or positive, a minus sign for a
// negative one; plain decimal notation with a point, at most 15 significant digits, no trailing
// zeros, no point for a whole value, a zero before the point below 1 (" 0.25"); magnitudes of
// 1E+15 and more or below 1E-04 are written with an exponent (" 1.5E+15", "-2E-05").
std::string strForm(double value);

// The whole part: the largest whole number not greater than the value (-2.5 gives -3).
double wholePart(double value);

// Conversion to a 16-bit integer: the nearest whole number, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4); values beyond the 16-bit range are clamped, NaN gives 0.
std::int16_t toInt16(double value);

// The one display cut-down of the calculators: the whole part of 10^decimals x value, divided by
// 10^decimals. A product that lies within a few units in the last place of a whole number counts
// as that whole number, so a typed 0.29 shows as 0.29 and a computed 7.8 as 7.8; values truly
// below a step are still cut down.
double cutDown(double value, int decimals);

// How every calculator shows a result: cut down to `decimals` as above, except that a positive
// value below the step, which would read 0, is cut down to its first two significant digits
// (0.00543 at two decimals shows 0.0054). A calculator never prints a positive quantity as 0;
// zero, negative and non-finite values are cut down as usual.
double shownCutDown(double value, int decimals);

}  // namespace volterna::numtext
