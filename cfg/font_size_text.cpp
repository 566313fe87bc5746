/*
 * Reads a page's font texts for the preview. The size text is first folded from GBK full-width
 * forms to single bytes and then parsed as a wrapping 32-bit integer. The face name falls back
 * when it is unusable, and the point size becomes a negative logical height through a MulDiv-style
 * rounding division.
 */
#include "cfg/font_size_text.h"

#include <cstdint>

namespace tw {
namespace {

// Lead bytes of the GBK double-byte code page.
bool IsGbkLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The one-byte stand-in of a two-byte character, or 0 when it keeps both bytes.
char FullWidthStandIn(unsigned char lead, unsigned char trail) {
    // A trail of 0xB5 gives 0x35: one byte in place of two.
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return char(trail - 0x80);
    if (lead == 0xA1) {
        switch (trail) {
            case 0xA1: return ' ';
            case 0xAB: return '~';
            case 0xEE:
            case 0xEF: return '*';
            default: break;
        }
    }
    return 0;
}

}  // namespace

std::string FoldFullWidthGbk(std::string_view ansiBytes) {
    std::string folded;
    folded.reserve(ansiBytes.size());
    for (std::size_t i = 0; i < ansiBytes.size();) {
        const auto lead = static_cast<unsigned char>(ansiBytes[i]);
        if (!IsGbkLeadByte(lead)) {
            folded += ansiBytes[i++];
            continue;
        }
        // A lead byte that is the last byte is dropped rather than copied alone.
        if (i + 1 == ansiBytes.size()) break;  // a cut-off character ends the text
        const auto trail = static_cast<unsigned char>(ansiBytes[i + 1]);
        if (const char standIn = FullWidthStandIn(lead, trail)) {
            folded += standIn;
        } else {
            folded += ansiBytes[i];
            folded += ansiBytes[i + 1];
        }
        i += 2;
    }
    return folded;
}

int ParseFontSizeText(std::string_view ansiBytes) {
    const std::string text = FoldFullWidthGbk(ansiBytes);
    std::size_t i = 0;
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Unsigned arithmetic wraps by definition, so an over-long number wraps without harm.
    std::uint32_t value = 0;
    // For " -12pt": the space is skipped, the sign is taken and the digits give 12; 0u - 12 wraps
    // to 4294967284, the cast gives back -12, and "pt" is ignored.
    for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10u + std::uint32_t(text[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<int>(value);  // modular since C++20
}

std::string PreviewFaceName(std::string_view ansiBytes) {
    if (ansiBytes.empty() || ansiBytes.size() > kMaxFaceNameBytes) return std::string(kFallbackFaceName);
    return std::string(ansiBytes);
}

int MulDivRounded(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    // Halves round away from zero: 3*12/72 is 36/72, so (36+36)/72 = 1, and -3*12/72 gives
    // (-36-36)/72 = -1. A negative divisor flips both signs first.
    const std::int64_t result = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    // Results from -2147483647 to 2147483647 pass; anything beyond them returns -1.
    if (result > INT32_MAX || result < -INT32_MAX) return -1;
    return static_cast<int>(result);
}

int PreviewFontHeight(int sizePoints, int dpiY) {
    if (sizePoints < 0) sizePoints = 0;
    // At 96 dpi, 12 points gives -(1152+36)/72 = -16.
    return -MulDivRounded(sizePoints, dpiY, 72);
}

}  // namespace tw
