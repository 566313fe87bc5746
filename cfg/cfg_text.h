#pragma once
// The complete text of the game's GamePermanent.cfg with the page values inserted.

#include <span>
#include <string_view>

#include "cfg/scheme_texts.h"

namespace tw {

inline constexpr int kCfgValueCount = 192;

// One value of the file: which page value it is and the key it stands under.
struct CfgSlot {
    int page;
    StyleField field;
    std::string_view key;
};

// The 192 values in the order the text writes them (page 5's italic flag has no
// key, so it is not among them), keys taken from the page table.
std::span<const CfgSlot> CfgSlots();

// How every text the program builds begins.
inline constexpr std::string_view kCfgTextStart = "[NetConfig]\r\n";

// The text format the template gives page N's kind, the quoted part of its "<prefix>_Text"
// line (page 2: "-%d"); empty for page 1, which has none.
std::string_view TextFormatOf(int page);

// The number the template writes after "maxItems =": how many floating texts the game
// keeps alive at once.
int TemplateMaxItems();

// The fixed template with the 192 values of `texts` inserted byte for byte;
// CR LF between lines, no line end after the last one.
Bytes BuildCfgText(const SchemeTexts& texts);

}  // namespace tw
