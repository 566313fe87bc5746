#pragma once
// Reads the one registry value the program uses: where the game's launcher is.

#include <windows.h>

#include <optional>
#include <string>

namespace tw {

// Recorded by the game's installer under HKEY_LOCAL_MACHINE.
inline constexpr wchar_t kGameRegistryKey[] = L"Software\\Tencent\\LOL";
inline constexpr wchar_t kGameRegistryValue[] = L"QQlogin";

// The text of a value in one registry view (KEY_WOW64_32KEY or KEY_WOW64_64KEY):
// REG_SZ up to its first zero (or its end when it has none), REG_EXPAND_SZ with
// environment variables expanded, the empty text for any other type. Nothing when
// the key or the value is absent or cannot be read.
std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* key, const wchar_t* value, REGSAM view);

// The launcher path as ANSI bytes, or the empty text. A 32-bit installer records it
// in the 32-bit view; the native view is asked only when that view has no such value.
std::string ReadGameLauncherPath();

}  // namespace tw
