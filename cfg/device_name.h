#pragma once
// The names Windows keeps for devices in every folder: a file of such a name cannot exist,
// and opening it opens the device.

#include <string_view>

namespace tw {

// Whether the last step of `path` is CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9,
// CONIN$ or CONOUT$, in any case, with or without an extension ("nul.cfg" and
// "NUL.tar.gz" are NUL too), blanks before the extension and trailing dots ignored.
bool IsDeviceName(std::wstring_view path);

}  // namespace tw
