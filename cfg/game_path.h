#pragma once
// The game's folder from the launcher path that the game's installer records, and
// the rules that decide whether the apply button may be used.

#include <string>
#include <string_view>

namespace tw {

// Cut from the recorded launcher path to leave the game's folder.
inline constexpr std::string_view kLauncherPart = "\\TCLS\\Client.exe";

// Removes every occurrence of the launcher part from ANSI (GBK) bytes, scanning from
// the start and continuing behind each removed one. ASCII letters match in any case,
// other bytes exactly. A GBK lead byte (0x81..0xFE) is copied together with the byte
// after it, so an occurrence never starts inside a double-byte character. Every
// other byte stays as it was: no trimming, no quote removal.
std::string RemoveLauncherPart(std::string_view ansiBytes);

// After the start-up look-up the button is off only while the box shows the
// not-found message; an empty box still allows applying. Both texts are compared
// byte for byte in the same code page.
bool ApplyAllowedAfterDiscovery(std::string_view boxText, std::string_view notFoundText);

// After browsing the button is off exactly when the box is empty.
bool ApplyAllowedAfterBrowse(std::string_view boxText);

}  // namespace tw
