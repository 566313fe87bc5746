#include "platform/registry.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/text.h"

namespace tw {
namespace {

class OpenKey {
public:
    OpenKey(HKEY root, const wchar_t* key, REGSAM view) {
        if (RegOpenKeyExW(root, key, 0, KEY_READ | view, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

std::wstring Expand(const std::wstring& text) {
    std::wstring expanded(text.size() + 1, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), DWORD(expanded.size()));
        if (needed == 0) return text;
        if (needed <= expanded.size()) {
            expanded.resize(needed - 1);
            return expanded;
        }
        expanded.assign(needed, L'\0');
    }
    return text;
}

}  // namespace

std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* key, const wchar_t* value, REGSAM view) {
    const OpenKey opened(root, key, view);
    if (!opened.get()) return std::nullopt;

    DWORD type = 0;
    std::vector<BYTE> data;
    // The value may grow between asking its size and reading it: then ask again.
    for (int attempt = 0;; ++attempt) {
        DWORD size = 0;
        if (RegQueryValueExW(opened.get(), value, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::wstring();
        data.assign(size, 0);
        const LSTATUS status = RegQueryValueExW(opened.get(), value, nullptr, &type, data.data(), &size);
        if (status == ERROR_SUCCESS) {
            data.resize(size);
            break;
        }
        if (status != ERROR_MORE_DATA || attempt == 3) return std::nullopt;
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::wstring();

    // Stored strings need not end in a zero, and an odd last byte is no character.
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    text.erase(std::find(text.begin(), text.end(), L'\0'), text.end());
    return type == REG_EXPAND_SZ ? Expand(text) : text;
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
