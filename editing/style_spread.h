#pragma once
// Setting one page's style on every other page: the font name alone, the font style, or
// all font settings. Shadow colours, priorities, decay times and the scroll speed belong
// to each page and are never copied.

#include <cstdint>

#include "cfg/file_page_values.h"
#include "editing/scheme_step.h"

namespace tw {

enum class StyleSpread : std::uint8_t { FontName, FontStyle, AllSettings };

// The fields each spread copies.
FieldSet SpreadFields(StyleSpread spread);

// The step kind that records a spread.
StepKind SpreadStepKind(StyleSpread spread);

// `now` with the spread's fields of `sourcePage` set on every other page that has them.
FilePageValues SpreadStyle(const PageValues& now, int sourcePage, StyleSpread spread);

}  // namespace tw
