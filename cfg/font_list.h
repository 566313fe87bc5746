#pragma once
// The order in which the system's font families are offered in the font-name lists.

#include <string>
#include <vector>

namespace tw {

// The names as the lists show them, from the family names in the order the system
// reported them (ANSI bytes, one entry per family and character set): last reported
// first, and every run of equal neighbours (one face reported for several character
// sets in a row) kept once. Equal names that are not neighbours both stay; nothing
// is sorted. A name that is empty or longer than a face name can be (31 bytes) could
// only name some other font, so it is left out as if it had not been reported.
std::vector<std::string> OrderFontList(const std::vector<std::string>& reported);

}  // namespace tw
