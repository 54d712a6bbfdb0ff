// Fuzz target for the leading-number rule and the Str form.
//
// The input bytes are read twice: as UTF-16 code units (little-endian pairs) and as single bytes
// widened to code units, so that both arbitrary UTF-16 and plain typed text are explored. Every
// invariant violation stops the run with a trap, which libFuzzer records as a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/numtext.h"

namespace {

using volterna::numtext::cutDown;
using volterna::numtext::leadingNumber;
using volterna::numtext::strForm;
using volterna::numtext::toInt16;
using volterna::numtext::wholePart;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The first character that is not a blank (space, tab, line feed), or U+0000.
char16_t firstNonBlank(std::u16string_view text) {
    for (const char16_t c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n') return c;
    }
    return u'\0';
}

void checkText(std::u16string_view text) {
    const double x = leadingNumber(text);
    check(!std::isnan(x));

    // Without a sign in front the number cannot be negative; nor can a hexadecimal or octal one.
    const char16_t first = firstNonBlank(text);
    if ((first >= u'0' && first <= u'9') || first == u'&') check(x >= 0.0);

    const std::string shown = strForm(x);
    check(!shown.empty());
    check(shown[0] == ' ' || shown[0] == '-');
    if (std::isfinite(x)) {
        const double back = leadingNumber(std::u16string(shown.begin(), shown.end()));
        check(std::isfinite(back));
        check(back == x || std::fabs(back - x) <= 1e-14 * std::fabs(x));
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
