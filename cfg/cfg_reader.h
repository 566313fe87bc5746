#pragma once
// Reads a GamePermanent.cfg back into page values: finds the 192 values, reads each
// in its field's form, and keeps the official value wherever a key is missing or its
// value is not understood.

#include <string_view>
#include <vector>

#include "cfg/profile_reader.h"
#include "cfg/file_page_values.h"

namespace tw {

struct CfgReading {
    CfgRefusal refusal = CfgRefusal::None;
    // The official values with every understood value over them; official throughout
    // when the file is refused.
    FilePageValues values = FilePageValues::Official();
    int understood = 0;                           // of the 192 values
    std::vector<std::string_view> missing;        // keys not in the file, in file order
    std::vector<std::string_view> notUnderstood;  // keys whose value could not be read, in file order
};

CfgReading ReadCfgText(std::string_view file, const AnsiCodePage& ansi);

// A flag's value: a whole number, 0 off and any other number on; nothing otherwise.
std::optional<bool> ReadFlag(std::string_view text);

// A colour's value: three whole numbers from 0 to 255 separated by blanks; nothing otherwise.
std::optional<Colour> ReadColour(std::string_view text);

}  // namespace tw
