/*
 * Gives the control reader the official scheme: texts as their bytes, colours parsed from RgbText,
 * flags on for "1", and Outline from OfficialOutlineOn.
 */
#include "cfg/official_reader.h"

#include "scheme/official_values.h"

namespace tw {

Bytes OfficialReader::Text(int page, StyleField field) const { return Bytes(OfficialText(page, field)); }

bool OfficialReader::Checked(int page, StyleField field) const {
    if (field == StyleField::Outline) return OfficialOutlineOn(page);
    return OfficialText(page, field) == "1";
}

Colour OfficialReader::ColourOf(int page, StyleField field) const {
    return RgbTextToColor(OfficialText(page, field));
}

}  // namespace tw
