#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cfg/font_size_text.h"

namespace tw {
namespace {

TEST(ParseFontSizeText, ReadsTheLeadingWholeNumber) {
    struct Case {
        std::string text;
        int size;
    };
    const Case cases[] = {
        {"", 0},
        {"12", 12},
        {"12.5", 12},  // the fraction is ignored
        {" 14", 14},
        {" \t\n\v\f\r14", 14},  // every white-space byte is skipped
        {"1-2", 1},
        {"-3", -3},
        {"+7", 7},
        {"Arial", 0},  // letters only
        {"12pt", 12},
        {"- 3", 0},  // no space between sign and digits
        {"--3", 0},
        {"007", 7},
        {"\xA3\xB1\xA3\xB6", 16},  // full-width １６
        {"\xA3\xAD\xA3\xB5", -5},  // full-width －５
        {"\xA1\xA1\xA3\xB9", 9},   // ideographic space before a full-width digit
        {"1\xA3\xB2", 12},         // half- and full-width digits mixed
        {"\xD6\xD0"
         "12",
         0},  // a Chinese character before the digits
        {"12\xD6\xD0", 12},
        {"99999999999", 1215752191},  // wraps in 32 bits
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MIN},  // one past the largest wraps to the smallest
        {"4294967296", 0},
        {"4294967306", 10},
        {"\xA3", 0},  // a lone lead byte ends the text
        {"12\xA3", 12},
        {std::string(1, '\0') + "12", 0},  // a NUL byte is not white space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(ParseFontSizeText(c.text), c.size);
    }
}

TEST(ParseFontSizeText, LongTextsWrapWithoutFault) {
    EXPECT_EQ(ParseFontSizeText(std::string(10000, '9')), -1);  // 10^10000 - 1 wraps to 2^32 - 1
    EXPECT_EQ(ParseFontSizeText(std::string(10000, ' ') + "8"), 8);
    EXPECT_EQ(ParseFontSizeText(std::string(10000, '\xA3')), 0);
    std::string fullWidthOnes;
    for (int i = 0; i < 5000; ++i) fullWidthOnes += "\xA3\xB1";
    EXPECT_EQ(ParseFontSizeText(fullWidthOnes), ParseFontSizeText(std::string(5000, '1')));
}

TEST(FoldFullWidthGbk, FoldsOnlyTheFullWidthForms) {
    struct Case {
        std::string text;
        std::string folded;
    };
    const Case cases[] = {
        {"\xA3\xC1\xA3\xE1\xA3\xAB", "Aa+"},       // full-width letters and signs
        {"\xA3\xA1\xA3\xFE", "!~"},                // both ends of the 0xA3 row
        {"\xA3\xA0\xA3\xFF", "\xA3\xA0\xA3\xFF"},  // just outside it: unchanged
        {"\xA1\xA1\xA1\xAB\xA1\xEE\xA1\xEF", " ~**"},
        {"\xA1\xA2\xA1\xAC", "\xA1\xA2\xA1\xAC"},  // other punctuation of row 0xA1 stays
        {"\xCB\xCE\xCC\xE5", "\xCB\xCE\xCC\xE5"},  // 宋体 stays
        {"\x81\xA3\xA3\xB1",
         "\x81\xA3"
         "1"},  // 0xA3 as a trail byte is not a lead
        {"a\x80\xFF"
         "b",
         "a\x80\xFF"
         "b"},             // single bytes that are not lead bytes
        {"ab\xA1", "ab"},  // a cut-off character ends the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(FoldFullWidthGbk(c.text), c.folded);
    }
}

TEST(PreviewFaceName, KeepsOneToThirtyOneBytes) {
    const std::string fallback(kFallbackFaceName);
    struct Case {
        std::string name;
        std::string face;
    };
    const Case cases[] = {
        {"", fallback},
        {"Arial", "Arial"},
        {"a", "a"},
        {std::string(31, 'x'), std::string(31, 'x')},
        {std::string(32, 'x'), fallback},
        {std::string(10000, 'x'), fallback},
        {"\xBA\xDA\xCC\xE5", "\xBA\xDA\xCC\xE5"},  // 黑体
        {std::string(15 * 2, '\xBA') + "x", std::string(15 * 2, '\xBA') + "x"},
        {std::string(16 * 2, '\xBA'), fallback},  // 16 Chinese characters are 32 bytes
        {" ", " "},                               // never trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(PreviewFaceName(c.name), c.face);
    }
}

TEST(MulDivRounded, RoundsHalvesAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {
        {12, 96, 72, 16},
        {10, 96, 72, 13},  // 13.33
        {11, 96, 72, 15},  // 14.67
        {9, 96, 72, 12},
        {3, 1, 2, 2},    // 1.5
        {-3, 1, 2, -2},  // -1.5
        {3, -1, 2, -2},
        {3, 1, -2, -2},
        {-3, -1, -2, -2},
        {5, 1, 4, 1},  // 1.25
        {7, 1, 4, 2},  // 1.75
        {0, 96, 72, 0},
        {1, 1, 0, -1},             // no divisor
        {INT_MAX, 2, 1, -1},       // too large
        {INT_MAX, 2, 2, INT_MAX},  // the 64-bit product fits back
        {INT_MIN, 1, 1, -1},       // below -INT_MAX
        {-INT_MAX, 1, 1, -INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " * " << c.numerator << " / " << c.denominator);
        EXPECT_EQ(MulDivRounded(c.number, c.numerator, c.denominator), c.result);
    }
}

TEST(PreviewFontHeight, IsNegativePixelsOfThePointSize) {
    struct Case {
        int size, dpi, height;
    };
    const Case cases[] = {
        {12, 96, -16},    {10, 96, -13},  {0, 96, 0},    {-3, 96, 0},  // negative sizes count as 0
        {INT_MIN, 96, 0}, {12, 120, -20}, {9, 144, -18}, {1215752191, 96, -1621002921},
        {INT_MAX, 96, 1},  // the product overflows: MulDiv's -1, negated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " pt at " << c.dpi << " dpi");
        EXPECT_EQ(PreviewFontHeight(c.size, c.dpi), c.height);
    }
}

}  // namespace
}  // namespace tw
