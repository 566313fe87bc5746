#pragma once
// Reads the one registry value the program uses: where the game's launcher is.

#include <windows.h>

#include <optional>
#include <string>

#include "platform/unique_handle.h"

namespace tw {

// A registry value by its root, key and name.
struct RegistryValuePlace {
    HKEY root;
    const wchar_t* key;
    const wchar_t* value;
};

// Where the game's installer records its launcher. The look-up is handed its place, so
// tests read and write a key of their own and never the game's.
inline const RegistryValuePlace kGameLauncherValue{HKEY_LOCAL_MACHINE, L"Software\\Tencent\\LOL", L"QQlogin"};

// The key opened with `access` (a view flag included where it matters), or an empty owner
// when it is absent or cannot be opened so.
UniqueRegistryKey OpenRegistryKey(HKEY root, const wchar_t* key, REGSAM access);

// The text of a value in one registry view (KEY_WOW64_32KEY or KEY_WOW64_64KEY):
// REG_SZ up to its first zero (or its end when it has none), REG_EXPAND_SZ with
// environment variables expanded, the empty text for any other type. Nothing when
// the key or the value is absent or cannot be read.
std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* key, const wchar_t* value, REGSAM view);

// The launcher path as ANSI bytes, or the empty text. A 32-bit installer records it
// in the 32-bit view; the native view is asked only when that view has no such value.
std::string ReadGameLauncherPath(const RegistryValuePlace& place);

}  // namespace tw
