#pragma once
// A drop as the shell delivers it: a DROPFILES block followed by the wide file names, each
// ended by a NUL and the list by one more. WM_DROPFILES's receiver frees it with DragFinish.

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace tw::test {

inline HGLOBAL MakeDrop(const std::vector<std::wstring>& files) {
    std::wstring names;
    for (const std::wstring& f : files) names += f + L'\0';
    names += L'\0';
    const SIZE_T bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

}  // namespace tw::test
