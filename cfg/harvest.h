#pragma once
// Copies every page value out of the controls into its text form.

#include "cfg/page_values.h"
#include "cfg/scheme_texts.h"

namespace tw {

// Replaces page N's texts from its controls: flags "1"/"0", colours as RgbText,
// other values byte for byte as their boxes hold them.
void HarvestPage(const PageValues& controls, int page, SchemeTexts& texts);

// HarvestPage for pages 1 to 21 in order.
void HarvestScheme(const PageValues& controls, SchemeTexts& texts);

}  // namespace tw
