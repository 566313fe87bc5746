#pragma once
// Keys the tests write to, made when missing and closed by their owner.

#include <windows.h>

#include "platform/unique_handle.h"

namespace tw::test {

inline UniqueRegistryKey CreateRegistryKey(HKEY root, const wchar_t* key, REGSAM access) {
    HKEY created = nullptr;
    if (RegCreateKeyExW(root, key, 0, nullptr, 0, access, nullptr, &created, nullptr) != ERROR_SUCCESS) return {};
    return UniqueRegistryKey(created);
}

}  // namespace tw::test
