#pragma once
// The pages begun in a main window's tab control, counted from any thread or process through
// the window system alone: a page's group box is the first control made for it.

#include <windows.h>

namespace tw::test {

inline int PageGroupBoxes(HWND tab) {
    int groups = 0;
    for (HWND child = GetWindow(tab, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Button") == 0 && (GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
            ++groups;
    }
    return groups;
}

}  // namespace tw::test
