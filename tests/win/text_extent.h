#pragma once
// How much room a text takes in the font a control draws with.

#include <windows.h>

#include <string_view>

#include "platform/dc_scope.h"

namespace tw::test {

inline SIZE TextExtentIn(HWND control, std::wstring_view text) {
    const WindowDc dc(control);
    const SelectedObject font(dc.get(), HFONT(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.data(), int(text.size()), &extent);
    return extent;
}

}  // namespace tw::test
