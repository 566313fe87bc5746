#pragma once
// The font families of the window system.

#include <string>
#include <vector>

namespace tw {

// Every family name the system reports for the screen, once per family and character
// set, in the system's order, as ANSI bytes. A name the ANSI code page cannot spell
// exactly comes back empty, so that the list leaves it out.
std::vector<std::string> EnumerateFontFamilies();

// The names the font-name lists offer: the enumeration in the lists' order.
std::vector<std::string> SystemFontList();

}  // namespace tw
