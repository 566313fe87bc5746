/*
 * Cuts the launcher part out of the recorded path to leave the game folder, and decides whether
 * the apply button may be used.
 */
#include "cfg/game_path.h"

namespace tw {
namespace {

bool IsGbkLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool LauncherPartAt(std::string_view text, std::size_t at) {
    // at is below the size in every call, so this never wraps.
    if (text.size() - at < kLauncherPart.size()) return false;
    for (std::size_t i = 0; i < kLauncherPart.size(); ++i) {
        if (AsciiLower(text[at + i]) != AsciiLower(kLauncherPart[i])) return false;
    }
    return true;
}

}  // namespace

std::string RemoveLauncherPart(std::string_view ansiBytes) {
    std::string left;
    left.reserve(ansiBytes.size());
    std::size_t i = 0;
    while (i < ansiBytes.size()) {
        // The match is tried before the GBK pair step, so "C:\Game\TCLS\Client.exe" becomes
        // "C:\Game", while a 0x5C trail byte inside a pair is never taken as a match's start.
        if (LauncherPartAt(ansiBytes, i)) {
            i += kLauncherPart.size();
        } else if (IsGbkLeadByte(static_cast<unsigned char>(ansiBytes[i])) && i + 1 < ansiBytes.size()) {
            left.append(ansiBytes.substr(i, 2));
            i += 2;
        } else {
            left += ansiBytes[i++];
        }
    }
    return left;
}

bool ApplyAllowedAfterDiscovery(std::string_view boxText, std::string_view notFoundText) {
    return boxText != notFoundText;
}

bool ApplyAllowedAfterBrowse(std::string_view boxText) { return !boxText.empty(); }

}  // namespace tw
