#include "cfg/rgb_text.h"

#include <array>

namespace tw {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One part as a number cut toward zero, reduced to its low 8 bits. The digits are
// accumulated modulo 256, which gives the exact low byte of a number of any length.
unsigned ReadComponent(std::string_view part) {
    std::size_t i = 0;
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
    unsigned low = 0;
    for (; i < part.size() && IsDigit(part[i]); ++i) low = (low * 10 + unsigned(part[i] - '0')) & 0xFFu;
    // A fraction after the digits is dropped: cutting toward zero never changes the integer part.
    return negative ? (256u - low) & 0xFFu : low;
}

}  // namespace

std::string ColorToRgbText(Colour colour) {
    return std::to_string(colour & 0xFFu) + ' ' + std::to_string((colour >> 8) & 0xFFu) + ' ' +
           std::to_string((colour >> 16) & 0xFFu);
}

Colour RgbTextToColor(std::string_view text) {
    std::array<unsigned, 3> rgb{0, 0, 0};
    std::size_t start = 0;
    for (std::size_t part = 0; part < rgb.size() && start < text.size(); ++part) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        rgb[part] = ReadComponent(text.substr(start, end - start));
        start = end + 1;
    }
    return MakeColour(rgb[0], rgb[1], rgb[2]);
}

}  // namespace tw
