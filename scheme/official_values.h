#pragma once
// The game's own floating-text styles: one value for every field of every page,
// in the text forms the official table uses ("255 214 025" and "2.0" included).

#include <array>
#include <string_view>

#include "scheme/float_text_page.h"

namespace tw {

struct OfficialPage {
    std::string_view fontName;
    bool bold;
    bool italic;
    std::string_view fontSize;
    std::string_view color;         // RgbText
    std::string_view shadowColor;   // RgbText, empty where the page has none
    std::string_view outline;       // "0", "1", or page 20's outline size "2"
    std::string_view outlineColor;  // RgbText
    std::string_view priority;      // empty where the page has none
    std::string_view decay;         // empty where the page has none
    std::string_view scrollSpeed;   // page 1 only
};

// Official values of page N (1..21).
const OfficialPage& OfficialValues(int page);

// The official outline text read as the check box holds it: any non-zero size is on.
bool OfficialOutlineOn(int page);

// The official text of a field the page has: flags as "1"/"0" except the outline,
// which keeps its table text; throws std::logic_error for a field the page lacks.
std::string_view OfficialText(int page, StyleField field);

}  // namespace tw
