// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for the leading-number rule and the Str form.
//
// The input bytes are read twice: as UTF-16 code units (little-endian pairs) and as single bytes
// widened to code units, so that both arbitrary UTF-16 and plain typed text are explored. Every
// text is read by the program's reader and by a reference reader written here in another way
// (blanks and formatting characters dropped first, the number cut out as a plain ASCII lexeme, then
// converted by the C library's strtod); both must give the same number, or both a number out of
// range. The Str form of what was read is checked against the C library's own 15-digit formatting
// and must read back to itself. Every violation stops the run with a trap, which libFuzzer records
// as a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/numtext.h"

namespace {

using volterna::numtext::cutDown;
using volterna::numtext::leadingNumber;
using volterna::numtext::strForm;
using volterna::numtext::toInt16;
using volterna::numtext::wholePart;

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// --- The reference reader ---

// Unicode's invisible formatting characters (general category Cf, Unicode 14), by code point: the
// reader ignores them like blanks.
bool referenceFormat(std::uint32_t cp) {
    if (cp < 0x10000) {
        switch (cp >> 8) {
        case 0x00: return cp == 0xad;
        case 0x06: return cp <= 0x605 || cp == 0x61c || cp == 0x6dd;
        case 0x07: return cp == 0x70f;
        case 0x08: return cp == 0x890 || cp == 0x891 || cp == 0x8e2;
        case 0x18: return cp == 0x180e;
        case 0x20:
            return (cp >= 0x200b && cp <= 0x200f) || (cp >= 0x202a && cp <= 0x202e) ||
                   (cp >= 0x2060 && cp <= 0x206f && cp != 0x2065);
        case 0xfe: return cp == 0xfeff;
        case 0xff: return cp >= 0xfff9 && cp <= 0xfffb;
        default: return false;
        }
    }
    return cp == 0x110bd || cp == 0x110cd || (cp >= 0x13430 && cp <= 0x13438) ||
           (cp >= 0x1bca0 && cp <= 0x1bca3) || (cp >= 0x1d173 && cp <= 0x1d17a) || cp == 0xe0001 ||
           (cp >= 0xe0020 && cp <= 0xe007f);
}

// The text without its blanks and formatting characters, the minus sign U+2212 written as '-',
// and every other character that cannot belong to a number written as '?', so that what follows
// is plain ASCII. The text is taken a code point at a time: a surrogate pair is one character, a
// lone surrogate one that does not fit.
std::string referenceSqueeze(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.size() && text[i + 1] >= 0xdc00 &&
            text[i + 1] <= 0xdfff) {
            c = 0x10000 + ((c - 0xd800) << 10) + (text[i + 1] - 0xdc00u);
            ++i;
        }
        if (referenceFormat(c))
            continue;
        switch (c) {
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r':
        case 0x00a0:
        case 0x202f: continue;
        case 0x2212: out.push_back('-'); continue;
        default: out.push_back(c < 0x80 && c != 0 ? char(c) : '?');
        }
    }
    return out;
}

bool asciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// "&H…" or "&O…": the digits become a hexadecimal floating literal, which strtod rounds
// correctly (octal digits are regrouped bit by bit into hexadecimal ones).
double referenceRadix(const std::string& s) {
    const bool hex = s[1] == 'H' || s[1] == 'h';
    std::string bits;  // most significant first
    for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '7')
            d = c - '0';
        else if (hex && (c == '8' || c == '9'))
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            break;
        for (int b = hex ? 3 : 2; b >= 0; --b)
            bits.push_back((d >> b) & 1 ? '1' : '0');
    }
    while (bits.size() % 4 != 0)
        bits.insert(bits.begin(), '0');
    std::string literal = "0x0";
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                           (bits[i + 3] - '0');
        literal.push_back("0123456789abcdef"[nibble]);
    }
    literal += "p0";
    return std::strtod(literal.c_str(), nullptr);
}

double referenceRead(std::u16string_view text) {
    const std::string s = referenceSqueeze(text);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o'))
        return referenceRadix(s);

    // [sign] digits [(.|,) digits] [(E|e) [sign] digits], at least one mantissa digit.
    std::string lexeme;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        lexeme.push_back(s[i++]);
    bool anyDigit = false;
    for (; i < s.size() && asciiDigit(s[i]); ++i, anyDigit = true)
        lexeme.push_back(s[i]);
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        lexeme.push_back('.');
        for (++i; i < s.size() && asciiDigit(s[i]); ++i, anyDigit = true)
            lexeme.push_back(s[i]);
    }
    if (!anyDigit)
        return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        if (j < s.size() && asciiDigit(s[j])) {
            for (; j < s.size() && asciiDigit(s[j]); ++j)
                exponent.push_back(s[j]);
            lexeme += exponent;
        }
    }
    return std::strtod(lexeme.c_str(), nullptr);
}

// --- The reference of the Str form ---

// The value the Str form must stand for: the number rounded to 15 significant digits by the C
// library. The largest doubles round past the double range; their Str form is one unit lower in
// the 15th digit, so that it reads back finite.
double referenceStrValue(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    double v = std::strtod(buf, nullptr);
    if (std::isinf(v))
        v = std::copysign(1.79769313486231e308, x);
    return v;
}

void checkStrForm(double x, const std::string& shown) {
    check(!shown.empty());
    check(shown[0] == ' ' || shown[0] == '-');
    check((shown[0] == '-') == (x < 0));
    if (!std::isfinite(x))
        return;
    if (x == 0.0) {
        check(shown == " 0");
        return;
    }
    // Shape: digits, at most one point followed by digits with no trailing zero, then perhaps
    // E, a sign and at least two digits; at most 15 significant digits.
    const std::string body = shown.substr(1);
    const std::size_t e = body.find('E');
    const std::string mantissa = body.substr(0, e);
    check(!mantissa.empty() && asciiDigit(mantissa[0]));
    const std::size_t point = mantissa.find('.');
    int significant = 0;
    bool leading = true;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (i == point)
            continue;
        check(asciiDigit(mantissa[i]));
        if (mantissa[i] != '0')
            leading = false;
        if (!leading)
            ++significant;
    }
    if (point != std::string::npos) {
        check(point + 1 < mantissa.size());
        check(mantissa.back() != '0');
        check(mantissa.find('.', point + 1) == std::string::npos);
    }
    check(significant <= 15);
    const double rounded = std::fabs(referenceStrValue(x));
    if (e == std::string::npos) {
        // Plain notation between 1E-04 and 1E+15 (after the rounding to 15 digits), a zero
        // before the point below 1, no point for a whole value.
        check(rounded >= 1e-4 && rounded < 1e15);
        check(mantissa[0] != '0' || point == 1);
        check((point == std::string::npos) == (rounded == std::floor(rounded)));
    } else {
        check(!(rounded >= 1e-4 && rounded < 1e15));
        check(mantissa[0] != '0');
        check(mantissa.size() == 1 || point == 1);
        const std::string exponent = body.substr(e + 1);
        check(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-'));
        for (std::size_t i = 1; i < exponent.size(); ++i)
            check(asciiDigit(exponent[i]));
    }

    // The digits stand for the number rounded to 15 significant digits.
    const double back = std::strtod(shown.c_str(), nullptr);
    check(back == referenceStrValue(x));
}

// --- The checks ---

void checkText(std::u16string_view text) {
    const double x = leadingNumber(text);
    check(!std::isnan(x));
    // The same number, or both out of range with the same sign (a zero matches either zero).
    check(x == referenceRead(text));

    const std::string shown = strForm(x);
    checkStrForm(x, shown);
    if (std::isfinite(x)) {
        // The Str form reads back to itself: reading it and writing it again changes nothing.
        const double back = leadingNumber(std::u16string(shown.begin(), shown.end()));
        check(std::isfinite(back));
        check(back == referenceRead(std::u16string(shown.begin(), shown.end())));
        check(strForm(back) == shown);
    }

    // The other conversions must stay well defined on whatever was read.
    check(wholePart(x) <= x);
    const int rounded = toInt16(x);
    check(rounded >= -32768 && rounded <= 32767);
    const double cut = cutDown(x, 2);
    check(!std::isnan(cut));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string pairs(size / 2, u'\0');
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    }
    checkText(pairs);

    const std::u16string widened(data, data + size);
    checkText(widened);
    return 0;
}
