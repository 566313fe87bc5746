#pragma once
// Colours as text: "R G B" in decimal, red first, single spaces.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// A colour in the window system's layout: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour MakeColour(unsigned r, unsigned g, unsigned b) {
    return Colour((r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16));
}

// "R G B" of the colour's three low bytes; the top byte never shows.
std::string ColorToRgbText(Colour colour);

// Reads "R G B": parts split at single spaces, each read as a decimal number
// (sign, digits, fraction) cut toward zero and kept to its low 8 bits. Parts
// after the third are ignored; missing parts read as 0. The top byte is 0.
Colour RgbTextToColor(std::string_view text);

}  // namespace tw
