#include <gtest/gtest.h>

#include "cfg/rgb_text.h"

namespace tw {
namespace {

TEST(ColorToRgbText, WritesThreeLowBytesRedFirst) {
    struct Case {
        Colour colour;
        const char* text;
    };
    const Case cases[] = {
        {MakeColour(200, 0, 70), "200 0 70"},
        {MakeColour(255, 255, 255), "255 255 255"},
        {MakeColour(0, 0, 0), "0 0 0"},
        {MakeColour(255, 214, 25), "255 214 25"},
        {0xFF000000u, "0 0 0"},  // the top byte never shows
        {0xAB102030u, "48 32 16"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToRgbText(c.colour), c.text) << std::hex << c.colour;
}

TEST(RgbTextToColor, ReadsEveryFormOfTheText) {
    struct Case {
        const char* text;
        unsigned r, g, b;
    };
    const Case cases[] = {
        {"255 214 0", 255, 214, 0},
        {"255 214 025", 255, 214, 25},            // leading zeros
        {"1.9 -1.9 2.5", 1, 255, 2},              // fractions cut toward zero, then low 8 bits
        {"300 -1 256", 44, 255, 0},               // low 8 bits
        {"1  2 3", 1, 0, 2},                      // two spaces enclose an empty part
        {"1 2 3 4", 1, 2, 3},                     // a fourth part is ignored
        {"1 2 3 ", 1, 2, 3},                      // a trailing space adds no part
        {"+7 x9 9x", 7, 0, 9},                    // a part not starting with a number reads 0
        {"99999999999999999999 0 0", 255, 0, 0},  // huge numbers keep their exact low byte
        {"-256 -257 -0.5", 0, 255, 0},
        {"10 20", 10, 20, 0},  // fewer than three parts: the rest reads 0
        {"10", 10, 0, 0},
        {"", 0, 0, 0},
        {" 5 6", 0, 5, 6},  // a leading space makes an empty first part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RgbTextToColor(c.text), MakeColour(c.r, c.g, c.b));
    }
}

TEST(RgbTextToColor, RoundTripsEveryWrittenText) {
    for (unsigned v = 0; v < 256; v += 17) {
        Colour c = MakeColour(v, 255 - v, v / 2);
        EXPECT_EQ(RgbTextToColor(ColorToRgbText(c)), c);
    }
    EXPECT_EQ(ColorToRgbText(RgbTextToColor("255 214 025")), "255 214 25");
}

}  // namespace
}  // namespace tw
