/*
 * Answers from the official scheme texts: bytes as given, colours parsed from RgbText, flags on
 * when the text is "1", and Outline from OfficialOutlineOn instead.
 */
#include "cfg/official_page_values.h"

#include "scheme/official_values.h"

namespace tw {

Bytes OfficialPageValues::Text(int page, StyleField field) const { return Bytes(OfficialText(page, field)); }

bool OfficialPageValues::Checked(int page, StyleField field) const {
    if (field == StyleField::Outline) return OfficialOutlineOn(page);
    return OfficialText(page, field) == "1";
}

Colour OfficialPageValues::ColourOf(int page, StyleField field) const {
    return RgbTextToColor(OfficialText(page, field));
}

}  // namespace tw
