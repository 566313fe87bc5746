#pragma once
// The complete text of the game's GamePermanent.cfg with the page values inserted.

#include "cfg/scheme_texts.h"

namespace tw {

// The fixed template with the 192 values of `texts` inserted byte for byte;
// CR LF between lines, no line end after the last one.
Bytes BuildCfgText(const SchemeTexts& texts);

}  // namespace tw
