// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numtext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace volterna::numtext {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Blanks: space, tab, line feed and carriage return, and the no-break and narrow no-break spaces
// that French texts put between thousands ("1 000" pasted from a document).
bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00a0' || c == u'\u202f';
}

// Invisible formatting characters (Unicode general category Cf, Unicode 14): the left-to-right and
// right-to-left marks and embeddings, the zero-width space and joiners, the word joiner, the
// byte-order mark, the soft hyphen... A text copied from a document or a web page carries them
// between the digits unseen; they are ignored like blanks, so that what reads is what shows.
struct CodeRange {
    char32_t first;
    char32_t last;
};
constexpr CodeRange kFormatCharacters[] = {
    {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},
    {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},
    {0x200b, 0x200f},   {0x202a, 0x202e},   {0x2060, 0x2064},   {0x2066, 0x206f},
    {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd},
    {0x13430, 0x13438}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
};

bool isFormatCharacter(char32_t c) {
    for (const CodeRange& r : kFormatCharacters)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

bool isHighSurrogate(char16_t c) {
    return c >= 0xd800 && c <= 0xdbff;
}

bool isLowSurrogate(char16_t c) {
    return c >= 0xdc00 && c <= 0xdfff;
}

// The hyphen-minus and the minus sign U+2212 both read as a minus sign.
bool isMinus(char16_t c) {
    return c == u'-' || c == u'\u2212';
}

bool isSign(char16_t c) {
    return c == u'+' || isMinus(c);
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Walks the text one character at a time, stepping over the blanks the rule ignores.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : text_(text) { skipBlanks(); }

    // The current character; U+0000 past the end (it never belongs to a number anyway).
    char16_t peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }
    void advance() {
        ++pos_;
        skipBlanks();
    }
    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }

private:
    // Steps over blanks and formatting characters; the latter may stand beyond the first plane,
    // as a surrogate pair.
    void skipBlanks() {
        while (pos_ < text_.size()) {
            const char16_t c = text_[pos_];
            if (isBlank(c) || isFormatCharacter(c)) {
                ++pos_;
            } else if (isHighSurrogate(c) && pos_ + 1 < text_.size() &&
                       isLowSurrogate(text_[pos_ + 1]) &&
                       isFormatCharacter(0x10000 + ((char32_t(c) - 0xd800) << 10) +
                                         (char32_t(text_[pos_ + 1]) - 0xdc00))) {
                pos_ += 2;
            } else {
                break;
            }
        }
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

// The value of a hexadecimal or octal digit, or -1.
int radixDigit(char16_t c, int bitsPerDigit) {
    if (c >= u'0' && c <= u'7')
        return c - u'0';
    if (bitsPerDigit == 3)
        return -1;
    if (c >= u'8' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads the digits after "&H" or "&O" as a whole number, correctly rounded to a double.
// The first 60 significant bits are kept exactly; any further non-zero digit sets a sticky bit
// below them, so that the conversion to double rounds as if every bit had been kept.
double readRadix(Cursor& cur, int bitsPerDigit) {
    const int keptDigits = 60 / bitsPerDigit;
    std::uint64_t kept = 0;
    int keptCount = 0;
    std::int64_t extraDigits = 0;
    bool sticky = false;
    for (int d = radixDigit(cur.peek(), bitsPerDigit); d >= 0;
         cur.advance(), d = radixDigit(cur.peek(), bitsPerDigit)) {
        if (keptCount == 0 && d == 0)
            continue;  // leading zeros
        if (keptCount < keptDigits) {
            kept = (kept << bitsPerDigit) | std::uint64_t(d);
            ++keptCount;
        } else {
            if (d != 0)
                sticky = true;
            if (extraDigits < 4096)
                ++extraDigits;  // far past the double range already
        }
    }
    if (keptCount == 0)
        return 0.0;
    int shift = int(extraDigits) * bitsPerDigit;
    if (sticky) {
        kept = (kept << 1) | 1u;  // at least 57 significant bits, so the sticky bit is below
        --shift;                  // the rounding position of a double
    }
    return std::ldexp(double(kept), shift);
}

// Reads an optional sign, a mantissa with at least one digit, an optional decimal separator
// and an optional exponent. Only the significant digits are kept; the position of the decimal
// point and the exponent are folded into one power of ten, with saturation.
double readDecimal(Cursor& cur) {
    bool negative = false;
    if (isSign(cur.peek())) {
        negative = isMinus(cur.peek());
        cur.advance();
    }

    std::string significant;  // without leading zeros
    std::int64_t scale = 0;   // value = significant x 10^scale
    bool anyDigit = false;
    for (; isDigit(cur.peek()); cur.advance()) {
        anyDigit = true;
        if (significant.empty() && cur.peek() == u'0')
            continue;
        significant.push_back(char(cur.peek()));
    }
    if (cur.peek() == u'.' || cur.peek() == u',') {
        cur.advance();
        for (; isDigit(cur.peek()); cur.advance()) {
            anyDigit = true;
            --scale;
            if (significant.empty() && cur.peek() == u'0')
                continue;
            significant.push_back(char(cur.peek()));
        }
    }
    if (!anyDigit)
        return 0.0;

    if (cur.peek() == u'E' || cur.peek() == u'e') {
        const std::size_t beforeExponent = cur.position();
        cur.advance();
        bool negativeExponent = false;
        if (isSign(cur.peek())) {
            negativeExponent = isMinus(cur.peek());
            cur.advance();
        }
        if (!isDigit(cur.peek())) {
            cur.rewind(beforeExponent);  // "12E" and "3E+" stop before the E
        } else {
            // Saturated well beyond any double yet far from overflowing the sum with scale.
            constexpr std::int64_t kExponentCap = std::int64_t(1) << 40;
            std::int64_t exponent = 0;
            for (; isDigit(cur.peek()); cur.advance()) {
                exponent = exponent * 10 + (cur.peek() - u'0');
                if (exponent > kExponentCap)
                    exponent = kExponentCap;
            }
            scale += negativeExponent ? -exponent : exponent;
        }
    }

    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++scale;
    }
    if (significant.empty())
        return 0.0;

    // The leading digit stands for 10^top.
    const std::int64_t top = std::int64_t(significant.size()) - 1 + scale;
    double magnitude;
    if (top > 308) {
        magnitude = kInf;
    } else if (top < -325) {
        magnitude = 0.0;  // below half the smallest subnormal
    } else {
        // Written as d.ddd…e<top> so the exponent handed over stays small.
        std::string text;
        text.reserve(significant.size() + 8);
        text.push_back(significant[0]);
        text.push_back('.');
        text.append(significant, 1);
        text.push_back('e');
        text += std::to_string(top);
        magnitude = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                            std::chars_format::scientific);
        if (result.ec == std::errc::result_out_of_range)
            magnitude = top >= 0 ? kInf : 0.0;
    }
    if (magnitude == 0.0)
        return 0.0;  // never a negative zero
    return negative ? -magnitude : magnitude;
}

}  // namespace

double leadingNumber(std::u16string_view text) {
    Cursor cur(text);
    if (cur.peek() == u'&') {
        const std::size_t ampersand = cur.position();
        cur.advance();
        const char16_t kind = cur.peek();
        if (kind == u'H' || kind == u'h' || kind == u'O' || kind == u'o') {
            cur.advance();
            return readRadix(cur, kind == u'H' || kind == u'h' ? 4 : 3);
        }
        cur.rewind(ampersand);
    }
    return readDecimal(cur);
}

std::string strForm(double value) {
    if (std::isnan(value))
        return " NaN";
    if (std::isinf(value))
        return value > 0 ? " Inf" : "-Inf";
    if (value == 0.0)
        return " 0";

    // 15 significant digits: "d.dddddddddddddde±x…".
    std::array<char, 40> buf{};
    const auto formatted = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                         std::chars_format::scientific, 14);
    std::string digits;
    digits.push_back(buf[0]);
    digits.append(buf.data() + 2, buf.data() + 16);
    int exponent = 0;
    const char* expText = buf.data() + 17;  // after the 'e'
    if (*expText == '+')
        ++expText;
    std::from_chars(expText, formatted.ptr, exponent);

    // The largest doubles round to 1.79769313486232E+308, which lies past the double range; they
    // are written one unit lower in the 15th digit so that the text reads back as a finite value.
    if (exponent == 308 && digits > "179769313486231")
        digits = "179769313486231";

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out(1, value < 0 ? '-' : ' ');
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const std::size_t wholeDigits = std::size_t(exponent) + 1;
            if (digits.size() <= wholeDigits) {
                out += digits;
                out.append(wholeDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, wholeDigits);
                out.push_back('.');
                out.append(digits, wholeDigits);
            }
        } else {
            out += "0.";
            out.append(std::size_t(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            out.push_back('0');
        out += std::to_string(magnitude);
    }
    return out;
}

double wholePart(double value) {
    return std::floor(value);
}

std::int16_t toInt16(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 32767.0)
        return 32767;
    if (value <= -32768.0)
        return -32768;
    // Explicit halves-to-even, independent of the floating-point rounding mode.
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for this range
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded > 32767.0)
        rounded = 32767.0;
    return std::int16_t(rounded);
}

double cutDown(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    if (decimals < 0)
        decimals = 0;
    // Powers of ten up to 10^22 are exact doubles.
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double step =
        decimals < int(kPowers.size()) ? kPowers[std::size_t(decimals)] : std::pow(10.0, decimals);
    double scaled = value * step;
    // A product at or past 2^52 has no fraction left to cut (or overflowed): keep the value.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return value;
    const double nearest = std::round(scaled);
    const double tolerance =
        4.0 * std::numeric_limits<double>::epsilon() * std::fmax(1.0, std::fabs(scaled));
    if (std::fabs(scaled - nearest) <= tolerance)
        scaled = nearest;
    const double cut = std::floor(scaled) / step;
    return cut == 0.0 ? 0.0 : cut;  // never a negative zero
}

double shownCutDown(double value, int decimals) {
    const double cut = cutDown(value, decimals);
    if (cut != 0.0 || !(value > 0.0) || !std::isfinite(value))
        return cut;
    // The first significant digit stands at 10^floor(log10(value)): keep it and the next one.
    const int twoDigits = 1 - int(std::floor(std::log10(value)));
    return cutDown(value, twoDigits);
}

}  // namespace volterna::numtext
