#pragma once
// How the preview reads a page's font texts: the size box's text as a whole number,
// the face name with its fallback, and the logical-font height of a point size.

#include <string>
#include <string_view>

namespace tw {

// The face name used when the font-name text is empty or too long: 宋体 in GBK.
inline constexpr std::string_view kFallbackFaceName = "\xCB\xCE\xCC\xE5";

// A logical font's face name holds at most this many bytes (plus its terminator).
inline constexpr std::size_t kMaxFaceNameBytes = 31;

// Replaces GBK full-width forms by their one-byte equivalents: 0xA3 0xA1..0xFE become
// (second byte - 0x80), the ideographic space a space, 0xA1 0xAB "~", 0xA1 0xEE and
// 0xA1 0xEF "*". Other two-byte characters and single bytes stay; a lead byte without
// its second byte ends the text.
std::string FoldFullWidthGbk(std::string_view ansiBytes);

// The font-size text as a whole number: full-width forms folded, then leading white
// space, an optional sign and decimal digits, accumulated in 32 bits so that it wraps.
// Anything after the digits is ignored; no digits give 0.
int ParseFontSizeText(std::string_view ansiBytes);

// The text itself when it is 1 to 31 bytes long, otherwise the fallback face name.
std::string PreviewFaceName(std::string_view ansiBytes);

// Multiplies in 64 bits and divides, rounding halves away from zero, as the window
// system's MulDiv does; -1 when the divisor is 0 or the result does not fit in 32 bits.
int MulDivRounded(int number, int numerator, int denominator);

// The logical-font height of a size in points at dpiY dots per inch: a negative size
// counts as 0, and the height is -MulDiv(size, dpiY, 72) (0 lets the mapper choose).
int PreviewFontHeight(int sizePoints, int dpiY);

}  // namespace tw
