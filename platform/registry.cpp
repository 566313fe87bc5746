#include "platform/registry.h"

#include <algorithm>

#include "platform/text.h"

namespace tw {
namespace {

// REG_SZ, and REG_EXPAND_SZ with its variables expanded (it then counts as REG_SZ). Asking for
// RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ instead is refused with ERROR_INVALID_PARAMETER unless
// RRF_NOEXPAND comes with it, on Windows as documented and in Wine alike.
constexpr DWORD kTextFlags = RRF_RT_REG_SZ;

// Room for `bytes` of text and a zero behind them.
std::wstring TextBuffer(DWORD bytes) { return std::wstring(bytes / sizeof(wchar_t) + 1, L'\0'); }

}  // namespace

UniqueRegistryKey OpenRegistryKey(HKEY root, const wchar_t* key, REGSAM access) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key, 0, access, &opened) != ERROR_SUCCESS) return {};
    return UniqueRegistryKey(opened);
}

std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* key, const wchar_t* value, REGSAM view) {
    // The view decides which key is opened, so the key is opened here and not by RegGetValue.
    const UniqueRegistryKey opened = OpenRegistryKey(root, key, KEY_READ | view);
    if (!opened) return std::nullopt;

    DWORD size = 0;
    LSTATUS status = RegGetValueW(opened.get(), nullptr, value, kTextFlags, nullptr, nullptr, &size);
    // The value may grow between asking its size and reading it: then read again at the size
    // it has grown to.
    for (int attempt = 0; attempt < 4 && status == ERROR_SUCCESS; ++attempt) {
        std::wstring text = TextBuffer(size);
        DWORD read = DWORD(text.size() * sizeof(wchar_t));
        status = RegGetValueW(opened.get(), nullptr, value, kTextFlags, nullptr, text.data(), &read);
        if (status == ERROR_MORE_DATA) {
            size = read;
            status = ERROR_SUCCESS;
            continue;
        }
        if (status != ERROR_SUCCESS) break;
        // Windows adds the zero that a stored text lacks; Wine does not, and gives back the
        // stored size, so the buffer's own zero behind the text ends it there. An odd last
        // byte is half a character and no character. A stored text ends at its first zero.
        text.resize(std::min(text.size(), std::size_t(read / sizeof(wchar_t))));
        text.erase(std::find(text.begin(), text.end(), L'\0'), text.end());
        return text;
    }
    // A value of any other type reads as no text; an absent key or value as nothing.
    if (status == ERROR_UNSUPPORTED_TYPE) return std::wstring();
    return std::nullopt;
}

std::string ReadGameLauncherPath(const RegistryValuePlace& place) {
    for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
        if (auto text = ReadRegistryText(place.root, place.key, place.value, view)) {
            return NarrowAnsi(*text);
        }
    }
    return {};
}

}  // namespace tw
