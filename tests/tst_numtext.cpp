// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions between typed or displayed text and the numbers of the calculators.

#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <string_view>

#include "core/numtext.h"

using namespace volterna::numtext;

namespace {

// Shorthands for the special doubles used as inputs and expected results; kMax is the largest
// finite double, the edge where reading and writing must still give finite values.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

// Wraps the QString's UTF-16 storage, the form leadingNumber takes, without building a new string;
// the view is only valid while s lives and stays unchanged.
std::u16string_view view(const QString& s) {
    return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size()));
}

// The view is used and dropped within this call, so only the returned double outlives the
// temporary QString of a test row.
double readText(const QString& s) {
    return leadingNumber(view(s));
}

// Seventeen significant digits in 'g' form are enough to tell any two distinct doubles apart, so a
// failure message never shows two equal-looking values.
QByteArray show(double v) {
    return QByteArray::number(v, 'g', 17);
}

// Exact equality, with NaN equal to NaN; the message gives both values in full.
bool sameDouble(double actual, double expected, QByteArray* message) {
    // NaN compares unequal to itself, so it is matched first; otherwise == is exact, and since 0.0
    // == -0.0 the sign of a zero is not checked: reading "-0" passes against 0.0 whether it gives
    // 0.0 or -0.0.
    if ((std::isnan(actual) && std::isnan(expected)) || actual == expected)
        return true;
    *message = "got " + show(actual) + ", expected " + show(expected);
    return false;
}

// A macro and not a function, so that QVERIFY2 returns from the calling test slot and reports that
// slot's line; do-while(false) makes it one statement even after an unbraced if.
#define VERIFY_SAME_DOUBLE(actual, expected)                            \
    do {                                                                \
        QByteArray message_;                                            \
        const bool same_ = sameDouble((actual), (expected), &message_); \
        QVERIFY2(same_, message_.constData());                          \
    } while (false)

// Equal to 15 significant digits.
bool close15(double a, double b) {
    // Catches equal infinities, whose difference would be NaN and fail the relative test below.
    if (a == b)
        return true;
    // Tolerance relative to the larger magnitude: for values near 1 it allows differences up to
    // 1e-14, about the fifteenth significant digit.
    return std::fabs(a - b) <= 1e-14 * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

// Qt Test runs each private slot as a test function; a slot named X_data fills a table whose rows
// X then runs one by one, fetching the columns by name with QFETCH.
class TestNumText : public QObject {
    Q_OBJECT

private slots:
    void leadingNumberRule_data();
    void leadingNumberRule();
    void onlyBlanksAndFormatCharactersAreIgnored();
    void strFormText_data();
    void strFormText();
    void strFormReadsBack();
    void wholePartFloors_data();
    void wholePartFloors();
    void toInt16HalvesToEven_data();
    void toInt16HalvesToEven();
    void cutDownSteps_data();
    void cutDownSteps();
    void cutDownKeepsTypedValues();
    void shownCutDownNeverZero_data();
    void shownCutDownNeverZero();
};

// Each row pairs a text with the exact double leadingNumber must return; text with no leading
// number reads as 0, never as an error.
void TestNumText::leadingNumberRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Blanks are ignored wherever they stand: space, tab, line feed, carriage return and the
    // no-break spaces French texts use as thousands separators.
    QTest::addRow("empty") << QString() << 0.0;
    QTest::addRow("only blanks") << QStringLiteral(" \t\n ") << 0.0;
    QTest::addRow("thousands blank") << QStringLiteral("1 000") << 1000.0;
    QTest::addRow("blank after sign") << QStringLiteral("- 5") << -5.0;
    QTest::addRow("tab and line feed") << QStringLiteral("\t12\n") << 12.0;
    QTest::addRow("line feed inside") << QStringLiteral("1\n2") << 12.0;
    QTest::addRow("blanks around point") << QStringLiteral(" 4 . 8 ") << 4.8;
    QTest::addRow("blanks inside exponent") << QStringLiteral("1 E - 3") << 0.001;
    QTest::addRow("leading carriage return") << QStringLiteral("\r12") << 12.0;
    QTest::addRow("CR LF after") << QStringLiteral("5\r\n") << 5.0;
    QTest::addRow("CR LF inside") << QStringLiteral("1\r\n2") << 12.0;
    QTest::addRow("leading no-break space") << QStringLiteral("\u00a012") << 12.0;
    QTest::addRow("no-break thousands") << QStringLiteral("1\u00a0000") << 1000.0;
    // Narrow no-break space as thousands separator with a comma as decimal separator: "12 345,5"
    // reads 12345.5.
    QTest::addRow("narrow no-break thousands") << QStringLiteral("12\u202f345,5") << 12345.5;
    QTest::addRow("leading narrow no-break space") << QStringLiteral("\u202f-3") << -3.0;
    // U+2009 is not one of the ignored blanks, so reading stops after the 1.
    QTest::addRow("other spaces are not blanks") << QStringLiteral("1\u2009000") << 1.0;
    // U+3000 stands first, so nothing is read and the result is 0.
    QTest::addRow("ideographic space is not a blank") << QStringLiteral("\u30005") << 0.0;

    // Invisible formatting characters (copied with a text from a document or a web page) are
    // ignored like blanks: what reads is what the student sees.
    QTest::addRow("right-to-left mark first") << QStringLiteral("\u200f12") << 12.0;
    QTest::addRow("zero-width space inside") << QStringLiteral("1\u200b2") << 12.0;
    QTest::addRow("left-to-right mark before sign") << QStringLiteral("\u200e-3,5") << -3.5;
    // U+2212 is taken as a minus sign, and the right-to-left marks on both sides of it are
    // skipped.
    QTest::addRow("marks around minus sign") << QStringLiteral("\u200f\u2212\u200f5") << -5.0;
    QTest::addRow("byte-order mark first") << QStringLiteral("\ufeff42") << 42.0;
    QTest::addRow("zero-width joiners") << QStringLiteral("1\u200d0\u200c0") << 100.0;
    QTest::addRow("word joiner in exponent") << QStringLiteral("1E\u20603") << 1000.0;
    QTest::addRow("isolate marks around point") << QStringLiteral("\u20664\u2069.\u20688") << 4.8;
    QTest::addRow("soft hyphen in thousands") << QStringLiteral("1\u00ad000") << 1000.0;
    // A mark between & and H is skipped too, so the prefix still reads as hexadecimal: 1F is 31.
    QTest::addRow("mark inside hex prefix") << QStringLiteral("&\u200fH1F") << 31.0;
    QTest::addRow("marks only") << QStringLiteral("\u200e\u200f\ufeff") << 0.0;
    // Tag characters lie beyond U+FFFF, so each comes as a surrogate pair; as format characters
    // they are skipped as whole pairs.
    QTest::addRow("tag characters beyond the first plane")
        << QStringLiteral("\U000e00201\U000e007f2") << 12.0;
    // A high surrogate with no low one after it is no character, so it ends the number after the
    // 1.
    QTest::addRow("lone surrogate stops the reading")
        << QString(u'1') + QChar(0xdb40) + u'2' << 1.0;
    // A visible character encoded as a surrogate pair is neither blank nor format character, so it
    // stops the reading like any letter.
    QTest::addRow("visible character beyond the first plane stops")
        << QStringLiteral("1\U0001d7d82") << 1.0;

    // The longest leading number.
    QTest::addRow("unit after") << QStringLiteral("12V") << 12.0;
    QTest::addRow("unit after blank") << QStringLiteral("4.8 V") << 4.8;
    QTest::addRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::addRow("unit before") << QStringLiteral("V12") << 0.0;
    // Point and comma count alike as decimal separator, and only one is taken: any second
    // separator ends the number.
    QTest::addRow("second point") << QStringLiteral("1.5.3") << 1.5;
    QTest::addRow("second comma") << QStringLiteral("1,5,3") << 1.5;
    QTest::addRow("point then comma") << QStringLiteral("1.5,3") << 1.5;
    QTest::addRow("comma then point") << QStringLiteral("1,5.3") << 1.5;
    // The fullwidth digit one is not an ASCII digit, so nothing is read.
    QTest::addRow("fullwidth digit") << QStringLiteral("\uff11") << 0.0;

    // Decimal separators and signs.
    QTest::addRow("comma") << QStringLiteral("1,5") << 1.5;
    QTest::addRow("comma below one") << QStringLiteral("0,8") << 0.8;
    QTest::addRow("comma first") << QStringLiteral(",5") << 0.5;
    QTest::addRow("negative comma") << QStringLiteral("-0,25") << -0.25;
    QTest::addRow("point first") << QStringLiteral(".5") << 0.5;
    QTest::addRow("point last") << QStringLiteral("5.") << 5.0;
    // A separator or sign with no digit reads 0.
    QTest::addRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::addRow("minus alone") << QStringLiteral("-") << 0.0;
    QTest::addRow("plus alone") << QStringLiteral("+") << 0.0;
    QTest::addRow("minus point") << QStringLiteral("-.5") << -0.5;
    QTest::addRow("plus") << QStringLiteral("+7") << 7.0;
    // Only one sign may stand first; a second makes the whole text unreadable, so the result is 0,
    // not 5 or -5.
    QTest::addRow("two minus signs") << QStringLiteral("--5") << 0.0;
    QTest::addRow("plus minus") << QStringLiteral("+-5") << 0.0;
    QTest::addRow("leading zeros") << QStringLiteral("007") << 7.0;
    QTest::addRow("minus zero") << QStringLiteral("-0") << 0.0;
    QTest::addRow("minus sign") << QStringLiteral("\u22125") << -5.0;
    QTest::addRow("minus sign and comma") << QStringLiteral("\u22120,25") << -0.25;
    QTest::addRow("minus sign in exponent") << QStringLiteral("2E\u22123") << 0.002;
    QTest::addRow("minus sign, blank, digits") << QStringLiteral("\u2212 1\u00a0000") << -1000.0;
    QTest::addRow("two minus signs of both kinds") << QStringLiteral("-\u22125") << 0.0;
    // U+2013 en dash is not taken as a minus sign.
    QTest::addRow("en dash is no minus") << QStringLiteral("\u20135") << 0.0;
    // Signs belong to decimal numbers only; a sign before & makes the whole text read 0.
    QTest::addRow("minus sign before hex") << QStringLiteral("\u2212&H10") << 0.0;

    // Correct rounding of the decimal read.
    QTest::addRow("0.29") << QStringLiteral("0.29") << 0.29;
    QTest::addRow("4.8") << QStringLiteral("4.8") << 4.8;
    QTest::addRow("0.1") << QStringLiteral("0.1") << 0.1;
    // 9007199254740993 is 2^53+1, exactly halfway between the doubles 2^53 and 2^53+2; the tie
    // goes to the one with an even last bit, 2^53.
    QTest::addRow("2^53+1 ties to even")
        << QStringLiteral("9007199254740993") << 9007199254740992.0;
    // Any nonzero digit past the halfway point, however far, breaks the tie upward to 2^53+2, so
    // every typed digit counts, not only the first seventeen.
    QTest::addRow("2^53+1 and a little more")
        << QStringLiteral("9007199254740993.000000000000000000001") << 9007199254740994.0;
    QTest::addRow("largest double") << QStringLiteral("1.7976931348623157E308") << kMax;
    QTest::addRow("smallest normal")
        << QStringLiteral("2.2250738585072014E-308") << std::numeric_limits<double>::min();
    // 4.9E-324 is not the smallest subnormal itself but the nearest double to it is.
    QTest::addRow("smallest subnormal")
        << QStringLiteral("4.9E-324") << std::numeric_limits<double>::denorm_min();

    // Exponents.
    QTest::addRow("E") << QStringLiteral("1E3") << 1000.0;
    QTest::addRow("e") << QStringLiteral("1e3") << 1000.0;
    QTest::addRow("E plus") << QStringLiteral("1E+2") << 100.0;
    QTest::addRow("E minus") << QStringLiteral("2.5E-3") << 0.0025;
    QTest::addRow("comma and E") << QStringLiteral("2,5e1") << 25.0;
    QTest::addRow("E zeros") << QStringLiteral("1E0005") << 1e5;
    // An E without exponent digits is not part of the number: "12E" reads 12.
    QTest::addRow("E without digits") << QStringLiteral("12E") << 12.0;
    QTest::addRow("E sign without digits") << QStringLiteral("3E+") << 3.0;
    QTest::addRow("E minus letter") << QStringLiteral("3E-x") << 3.0;
    QTest::addRow("double E") << QStringLiteral("1EE3") << 1.0;
    // A mantissa without a digit reads 0 even when an exponent follows.
    QTest::addRow("E without mantissa") << QStringLiteral(".E5") << 0.0;
    QTest::addRow("E alone") << QStringLiteral("E5") << 0.0;
    // A zero mantissa stays 0 whatever the exponent, rather than overflowing.
    QTest::addRow("zero with huge exponent") << QStringLiteral("0E999999") << 0.0;
    // 399 zeros and a 1 after the point make 1E-400, and E400 brings it back to exactly 1, so the
    // place of the digits and the exponent are combined before overflow or underflow is decided.
    QTest::addRow("point shift cancels exponent")
        << QStringLiteral("0.") + QString(399, u'0') + QStringLiteral("1E400") << 1.0;
    // Likewise a 1 and 400 zeros is 1E400, brought back to 1 by E-400.
    QTest::addRow("trailing zeros and negative exponent")
        << QStringLiteral("1") + QString(400, u'0') + QStringLiteral("E-400") << 1.0;

    // Hexadecimal and octal whole numbers.
    QTest::addRow("hex") << QStringLiteral("&HFF") << 255.0;
    QTest::addRow("hex lower case") << QStringLiteral("&hff") << 255.0;
    QTest::addRow("hex then letter") << QStringLiteral("&HFFZ") << 255.0;
    // Blanks may stand between &, the radix letter and the digits.
    QTest::addRow("hex with blanks") << QStringLiteral(" & H 1 0") << 16.0;
    QTest::addRow("hex leading zeros") << QStringLiteral("&H0000FF") << 255.0;
    QTest::addRow("hex without digits") << QStringLiteral("&H") << 0.0;
    // Hexadecimal numbers are whole, so the point ends them: "&H1.8" reads 1.
    QTest::addRow("hex has no point") << QStringLiteral("&H1.8") << 1.0;
    QTest::addRow("octal") << QStringLiteral("&O17") << 15.0;
    QTest::addRow("octal lower case") << QStringLiteral("&o17") << 15.0;
    // 8 is no octal digit, so "&O78" reads 7 and "&O8" reads 0.
    QTest::addRow("octal stops at 8") << QStringLiteral("&O78") << 7.0;
    QTest::addRow("octal without digits") << QStringLiteral("&O8") << 0.0;
    QTest::addRow("sign before ampersand") << QStringLiteral("-&H10") << 0.0;
    QTest::addRow("unknown radix") << QStringLiteral("&X12") << 0.0;
    QTest::addRow("ampersand digits") << QStringLiteral("&12") << 0.0;
    // 2^64-1 has 64 significant bits and rounds up to the double 2^64, so the value read is not
    // limited to 64 bits.
    QTest::addRow("hex 2^64-1 rounds to 2^64")
        << QStringLiteral("&HFFFFFFFFFFFFFFFF") << 18446744073709551616.0;
    // &H20000000000001 is 2^53+1, a tie rounded to even 2^53; &H20000000000003 is 2^53+3, rounded
    // to even 2^53+4 = 9007199254740996.
    QTest::addRow("hex 2^53+1 ties to even")
        << QStringLiteral("&H20000000000001") << 9007199254740992.0;
    QTest::addRow("hex 2^53+3 ties to even")
        << QStringLiteral("&H20000000000003") << 9007199254740996.0;
    // The digits are 2^53+1 shifted by 20 bits, plus 1 in the last place: the lone 1 past the
    // halfway point breaks the tie upward to (2^53+2)·2^20.
    QTest::addRow("hex tie broken by a far digit")
        << QStringLiteral("&H2000000000000100001") << std::ldexp(9007199254740994.0, 20);
    // 4 followed by seventeen octal places is 4·8^17 = 2^53; the final 1 makes the same tie as in
    // hexadecimal, rounded to even.
    QTest::addRow("octal 2^53+1 ties to even")
        << QStringLiteral("&O400000000000000001") << 9007199254740992.0;
    // 300 hex digits F are 1200 bits, far past the largest double, so the result is infinity; 400
    // octal 7s are the same size.
    QTest::addRow("hex past the double range") << QStringLiteral("&H") + QString(300, u'F') << kInf;
    QTest::addRow("octal past the double range")
        << QStringLiteral("&O") + QString(400, u'7') << kInf;

    // Magnitudes beyond a double.
    QTest::addRow("overflow") << QStringLiteral("1E400") << kInf;
    QTest::addRow("negative overflow") << QStringLiteral("-9E999") << -kInf;
    QTest::addRow("just past the largest") << QStringLiteral("1.8E308") << kInf;
    // 400 nines exceed any double by digit count alone, with no exponent.
    QTest::addRow("long mantissa") << QString(400, u'9') << kInf;
    QTest::addRow("negative long mantissa") << QStringLiteral("-") + QString(400, u'1') << -kInf;
    // An exponent of twenty digits, too long for a 64-bit integer, still gives infinity, and its
    // negative counterpart below gives 0.
    QTest::addRow("saturated exponent") << QStringLiteral("1E99999999999999999999") << kInf;
    // Below half the smallest subnormal the result is a zero; VERIFY_SAME_DOUBLE accepts either
    // sign of it.
    QTest::addRow("underflow") << QStringLiteral("1E-400") << 0.0;
    QTest::addRow("negative underflow") << QStringLiteral("-1E-400") << 0.0;
    QTest::addRow("saturated negative exponent")
        << QStringLiteral("1E-99999999999999999999") << 0.0;
    // 400 zeros after the point put the 1 at 1E-401, below the smallest subnormal, so it reads 0.
    QTest::addRow("long fraction of zeros")
        << QStringLiteral("0.") + QString(400, u'0') + u'1' << 0.0;
}

void TestNumText::leadingNumberRule() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    VERIFY_SAME_DOUBLE(readText(text), expected);
}

void TestNumText::onlyBlanksAndFormatCharactersAreIgnored() {
    // For every character of Unicode (by the toolkit's own character data): between "1" and "2"
    // it is ignored (reading 12) exactly when it is a blank or a formatting character (Cf).
    const QList<char32_t> blanks{u' ', u'\t', u'\n', u'\r', 0xa0, 0x202f};
    // At most 20 failing code points are named so the message stays short, while the loop still
    // checks them all.
    QStringList wrong;
    for (char32_t c = 1; c <= 0x10ffff; ++c) {
        // Surrogate code points are no characters on their own; a lone surrogate is checked by a
        // row of leadingNumberRule_data.
        if (c >= 0xd800 && c <= 0xdfff)
            continue;
        // Room for the 1, up to two UTF-16 units and the 2; size, not a terminator, bounds the
        // view.
        char16_t text[4] = {u'1'};
        std::size_t size = 1;
        if (c < 0x10000) {
            text[size++] = char16_t(c);
        } else {
            // Code points above U+FFFF are split into a high and a low surrogate: U+E0020 gives
            // 0xDB40 and 0xDC20.
            text[size++] = char16_t(0xd800 + ((c - 0x10000) >> 10));
            text[size++] = char16_t(0xdc00 + ((c - 0x10000) & 0x3ff));
        }
        text[size++] = u'2';
        // Only 12 counts as ignored; a character that stops the reading gives 1 instead.
        const bool ignored = leadingNumber(std::u16string_view(text, size)) == 12.0;
        // QChar::category takes a full code point, so characters beyond the first plane are
        // classified too.
        const bool expected = blanks.contains(c) || QChar::category(c) == QChar::Other_Format;
        if (ignored != expected && wrong.size() < 20)
            wrong << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));
}

// Each row gives the exact text strForm must return: a blank in the sign place for values that are
// not negative and '-' for negative ones, at most 15 significant digits, a point as separator.
void TestNumText::strFormText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::addRow("zero") << 0.0 << " 0";
    QTest::addRow("negative zero") << -0.0 << " 0";
    QTest::addRow("4.8") << 4.8 << " 4.8";
    QTest::addRow("11.8") << 11.8 << " 11.8";
    QTest::addRow("negative whole") << -3.0 << "-3";
    QTest::addRow("below one") << 0.16 << " 0.16";
    QTest::addRow("negative below one") << -0.001234 << "-0.001234";
    QTest::addRow("whole") << 4011.0 << " 4011";
    QTest::addRow("whole with zeros") << 100.0 << " 100";
    // 0.1 + 0.2 is 0.30000000000000004; rounded to 15 significant digits it is 0.3.
    QTest::addRow("0.1 + 0.2") << 0.1 + 0.2 << " 0.3";
    QTest::addRow("one third") << 1.0 / 3.0 << " 0.333333333333333";
    QTest::addRow("two thirds rounds up") << -2.0 / 3.0 << "-0.666666666666667";
    // Sixteen digits are rounded to fifteen: the trailing 56 becomes 6.
    QTest::addRow("16 digits rounded") << 0.1234567890123456 << " 0.123456789012346";
    QTest::addRow("mixed") << 1234567.891 << " 1234567.891";
    QTest::addRow("1E14 plain") << 1e14 << " 100000000000000";
    QTest::addRow("15 digits plain") << 123456789012345.0 << " 123456789012345";
    // 999999999999999 is the largest whole number written plainly; 999999999999999.9 rounds at 15
    // digits to 1E+15, and the exponent form is chosen after that rounding.
    QTest::addRow("largest plain") << 999999999999999.0 << " 999999999999999";
    QTest::addRow("rounds up to 1E15") << 999999999999999.9 << " 1E+15";
    QTest::addRow("1E15") << 1e15 << " 1E+15";
    QTest::addRow("negative 1.5E15") << -1.5e15 << "-1.5E+15";
    // 2^53 has sixteen digits, so it takes the exponent form with fifteen significant digits.
    QTest::addRow("2^53") << 9007199254740992.0 << " 9.00719925474099E+15";
    QTest::addRow("1E100") << 1e100 << " 1E+100";
    QTest::addRow("-2.5E300") << -2.5e300 << "-2.5E+300";
    // 0.0001 is the smallest magnitude written plainly; below it the E form is used with at least
    // two exponent digits.
    QTest::addRow("smallest plain") << 0.0001 << " 0.0001";
    QTest::addRow("rounds up to 1E-4") << 0.000099999999999999999 << " 0.0001";
    // This value stays below 1E-4 after rounding, so it takes the exponent form, with trailing
    // zeros dropped.
    QTest::addRow("just below 1E-4") << 0.0000999999999999 << " 9.99999999999E-05";
    QTest::addRow("1E-05") << 0.00001 << " 1E-05";
    QTest::addRow("1.5E-05") << 1.5e-5 << " 1.5E-05";
    QTest::addRow("negative small") << -2e-5 << "-2E-05";
    QTest::addRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << " 4.94065645841247E-324";
    // Rounding kMax to 15 digits would give 1.79769313486232E+308, which reads back as infinity;
    // the expected text lies below kMax, so the value stays finite when read.
    QTest::addRow("largest double kept finite") << kMax << " 1.79769313486231E+308";
    QTest::addRow("negative largest double") << -kMax << "-1.79769313486231E+308";
    // Infinities and NaN keep the sign place: a blank before Inf and NaN, '-' before -Inf.
    QTest::addRow("infinity") << kInf << " Inf";
    QTest::addRow("negative infinity") << -kInf << "-Inf";
    QTest::addRow("NaN") << kNaN << " NaN";
}

void TestNumText::strFormText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    // strForm returns a std::string; comparing as QString lets QCOMPARE show both texts when they
    // differ.
    QCOMPARE(QString::fromStdString(strForm(value)), expected);
}

// Reading a Str form back gives the value to 15 significant digits, and writing that again gives
// the same text.
void TestNumText::strFormReadsBack() {
    // Values at the edges of the plain form (1E15, 1E-4) and of the double range, where a rounded
    // text could read back as infinity or as zero.
    QList<double> values = {4.8,
                            1.0 / 3.0,
                            std::numbers::pi,
                            -std::numbers::e * 1e-7,
                            0.29,
                            123.456,
                            1e15,
                            999999999999999.4,
                            999999999999999.6,
                            1e-4,
                            9.99999999999999e-5,
                            1e300 / 7.0,
                            kMax,
                            -kMax,
                            std::nextafter(kMax, 0.0),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            3 * std::numeric_limits<double>::denorm_min()};
    // Random bit patterns cover every exponent; random decimals cover the usual magnitudes.
    std::mt19937_64 random(20240611);
    // Each round adds a random bit pattern if it is finite, and a random value with three decimals
    // between -1000000 and 1000000.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double v;
        // memcpy copies the 64 bits into a double without breaking aliasing rules; infinities and
        // NaN are left out since the check below needs finite values.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.append(v);
        values.append(double(std::int64_t(random() % 2000000001) - 1000000000) / 1000.0);
    }
    for (const double v : values) {
        const std::string text = strForm(v);
        // The narrow text is widened byte by byte to UTF-16, which keeps ASCII text as it is.
        const double back = leadingNumber(std::u16string(text.begin(), text.end()));
        if (!std::isfinite(back) || !close15(back, v)) {
            QFAIL(QByteArray(show(v) + " written " + text.c_str() + " read " + show(back))
                      .constData());
        }
        // Writing the read-back value must give the same text again, so a value that is shown,
        // copied and typed in is then shown unchanged.
        QCOMPARE(QByteArray::fromStdString(strForm(back)), QByteArray::fromStdString(text));
    }
}

// wholePart rounds toward minus infinity: -2.5 gives -3, and even -1e-300 gives -1.
void TestNumText::wholePartFloors_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addRow("negative half") << -2.5 << -3.0;
    QTest::addRow("small negative") << -0.1 << -1.0;
    QTest::addRow("tiny negative") << -1e-300 << -1.0;
    QTest::addRow("negative whole") << -3.0 << -3.0;
    QTest::addRow("positive") << 2.9 << 2.0;
    QTest::addRow("zero") << 0.0 << 0.0;
    // 1e20 is already whole, since doubles that large have no fraction bits.
    QTest::addRow("large") << 1e20 << 1e20;
    QTest::addRow("negative infinity") << -kInf << -kInf;
}

void TestNumText::wholePartFloors() {
    QFETCH(double, value);
    QFETCH(double, expected);
    VERIFY_SAME_DOUBLE(wholePart(value), expected);
}

// toInt16 rounds halves to the even integer and clamps to -32768..32767; NaN gives 0.
void TestNumText::toInt16HalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addRow("0.5") << 0.5 << 0;
    QTest::addRow("1.5") << 1.5 << 2;
    QTest::addRow("2.5") << 2.5 << 2;
    QTest::addRow("3.5") << 3.5 << 4;
    QTest::addRow("-0.5") << -0.5 << 0;
    QTest::addRow("-1.5") << -1.5 << -2;
    QTest::addRow("-2.5") << -2.5 << -2;
    // 2.4999999999999996 is the double just below 2.5, so it is no half and rounds down;
    // 2.5000000000000004 just above rounds up.
    QTest::addRow("just below half") << 2.4999999999999996 << 2;
    QTest::addRow("just above half") << 2.5000000000000004 << 3;
    QTest::addRow("-2.6") << -2.6 << -3;
    QTest::addRow("top half to even") << 32766.5 << 32766;
    QTest::addRow("top") << 32767.4 << 32767;
    // 32767.5 would round to even 32768, outside the range, so it is clamped to 32767; at the
    // bottom -32767.5 rounds to even -32768, which is inside.
    QTest::addRow("top half clamped") << 32767.5 << 32767;
    QTest::addRow("above range") << 40000.0 << 32767;
    QTest::addRow("bottom half to even") << -32767.5 << -32768;
    QTest::addRow("bottom half clamped") << -32768.5 << -32768;
    QTest::addRow("below range") << -40000.0 << -32768;
    QTest::addRow("huge") << 1e300 << 32767;
    QTest::addRow("infinity") << kInf << 32767;
    QTest::addRow("negative infinity") << -kInf << -32768;
    QTest::addRow("NaN") << kNaN << 0;
}

void TestNumText::toInt16HalvesToEven() {
    QFETCH(double, value);
    QFETCH(int, expected);
    // The 16-bit result is widened to int to match the int column.
    QCOMPARE(int(toInt16(value)), expected);
}

// cutDown(v, d) keeps d decimals and rounds toward minus infinity, but a value a few units in the
// last place below a step counts as that step.
void TestNumText::cutDownSteps_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // Products a few units in the last place below a whole number count as that number.
    QTest::addRow("typed 0.29") << 0.29 << 2 << 0.29;
    QTest::addRow("typed 4.35") << 4.35 << 2 << 4.35;
    QTest::addRow("typed 7.8") << 7.8 << 1 << 7.8;
    // 0.1·78 lands just above 7.8 and 0.7 + 0.1 is 0.7999999999999999, one unit in the last place
    // below 0.8; both give the step.
    QTest::addRow("computed 7.8 above") << 0.1 * 78 << 1 << 7.8;
    QTest::addRow("computed 0.8 below") << 0.7 + 0.1 << 1 << 0.8;
    QTest::addRow("computed 1.21") << 1.1 * 1.1 << 2 << 1.21;
    QTest::addRow("computed 0.16") << 0.16e-6 * 1e6 << 2 << 0.16;
    QTest::addRow("computed 0.3") << 0.1 + 0.2 << 1 << 0.3;
    QTest::addRow("typed -0.29") << -0.29 << 2 << -0.29;
    // -1e-20 lies within that tolerance of 0, so it becomes 0, not -0.01.
    QTest::addRow("tiny negative counts as zero") << -1e-20 << 2 << 0.0;

    // Values truly below a step are cut down.
    QTest::addRow("half a step") << 7.85 << 1 << 7.8;
    QTest::addRow("below a step") << 7.79 << 1 << 7.7;
    // 1e-12 below 7.8 is far more than a few units in the last place there (one is about 9e-16),
    // so it is cut to 7.7.
    QTest::addRow("just below 7.8") << 7.8 - 1e-12 << 1 << 7.7;
    QTest::addRow("0.299") << 0.299 << 2 << 0.29;
    QTest::addRow("0.2899999999") << 0.2899999999 << 2 << 0.28;
    QTest::addRow("three decimals") << 1.23456 << 3 << 1.234;
    // Negative values also go down, away from zero: -2.55 becomes -2.6.
    QTest::addRow("negative goes down") << -2.55 << 1 << -2.6;
    QTest::addRow("small negative goes down") << -0.001 << 2 << -0.01;
    QTest::addRow("whole part") << 4010.97 << 0 << 4010.0;
    // A negative count of decimals acts as 0.
    QTest::addRow("negative decimals as zero") << 2.5 << -1 << 2.0;
    QTest::addRow("whole value") << 5.0 << 2 << 5.0;

    // Values with nothing to cut.
    QTest::addRow("huge") << 1e300 << 2 << 1e300;
    // Scaled by 1e6 this value would pass 2^52, where every double is whole; it comes back
    // unchanged.
    QTest::addRow("past 2^52 when scaled") << 123456789012.345 << 6 << 123456789012.345;
    QTest::addRow("infinity") << kInf << 2 << kInf;
    QTest::addRow("negative infinity") << -kInf << 2 << -kInf;
    QTest::addRow("NaN") << kNaN << 2 << kNaN;
}

void TestNumText::cutDownSteps() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    VERIFY_SAME_DOUBLE(cutDown(value, decimals), expected);
}

// Every value typed with two decimals survives a cut-down to two decimals unchanged, and a cut-down
// to one decimal drops exactly the last digit.
void TestNumText::cutDownKeepsTypedValues() {
    // Every value from -200.00 to 2000.00 in hundredths, built as text and read as a user would
    // type it.
    for (int hundredths = -20000; hundredths <= 200000; ++hundredths) {
        // Integer division truncates toward zero, so -5 hundredths gives whole part 0 and "0.05";
        // the minus is added back only between -0.99 and -0.01, where the whole part lost it.
        const QString text = QString::number(hundredths / 100) + u'.' +
                             QString::number(std::abs(hundredths % 100)).rightJustified(2, u'0');
        const QString signedText = hundredths < 0 && hundredths > -100 ? u'-' + text : text;
        const double typed = readText(signedText);
        // Tenths rounded toward minus infinity: 123 gives 12, while -123 gives -((123 + 9) / 10) =
        // -13.
        const int tenths = hundredths >= 0 ? hundredths / 10 : -((-hundredths + 9) / 10);
        // The expected tenths are read from their own text, so they are the same double a user
        // typing them would get.
        const double expectedTenths = readText(QString::number(tenths / 10.0, 'f', 1));
        if (cutDown(typed, 2) != typed || cutDown(typed, 1) != expectedTenths) {
            QFAIL(qPrintable(signedText + " cut to " + QString::number(cutDown(typed, 2), 'g', 17) +
                             " and " + QString::number(cutDown(typed, 1), 'g', 17)));
        }
    }
}

// shownCutDown is cutDown unless that would turn a positive value into 0; then it keeps two
// significant digits, cut down.
void TestNumText::shownCutDownNeverZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");

    // At or above the step: the ordinary cut-down.
    QTest::addRow("above the step") << 1.667 << 2 << 1.66;
    QTest::addRow("exactly the step") << 0.01 << 2 << 0.01;
    QTest::addRow("a step computed just below") << 0.7 + 0.1 << 1 << 0.8;
    QTest::addRow("whole units") << 4011.97 << 0 << 4011.0;

    // Below the step: two significant digits, cut down, whatever the magnitude.
    QTest::addRow("just below a hundredth") << 0.0099 << 2 << 0.0099;
    QTest::addRow("a small section") << 0.0054347826 << 2 << 0.0054;
    // 0.0097826 keeps 97 and is not rounded to 98.
    QTest::addRow("cut, not rounded") << 0.0097826 << 2 << 0.0097;
    QTest::addRow("just below a tenth") << 0.0999 << 1 << 0.099;
    QTest::addRow("below a unit") << 0.16397 << 0 << 0.16;
    // 0.001 has a single significant digit and is kept as it is.
    QTest::addRow("one significant digit") << 0.001 << 0 << 0.001;
    QTest::addRow("far below") << 4.56e-9 << 1 << 4.5e-9;

    // Nothing positive to keep: as cut down.
    QTest::addRow("zero") << 0.0 << 2 << 0.0;
    // Cutting -0.004 down gives -0.01, not 0, so the ordinary cut-down stands.
    QTest::addRow("negative below the step") << -0.004 << 2 << -0.01;
    QTest::addRow("infinity") << kInf << 1 << kInf;
    QTest::addRow("NaN") << kNaN << 1 << kNaN;
}

void TestNumText::shownCutDownNeverZero() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    VERIFY_SAME_DOUBLE(shownCutDown(value, decimals), expected);
}

// QTEST_APPLESS_MAIN makes a main that runs the test slots without creating an application object;
// the .moc include adds the meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_APPLESS_MAIN(TestNumText)
#include "tst_numtext.moc"
