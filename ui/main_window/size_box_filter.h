#pragma once
// The typing filter of the font-size boxes: a typed printable character other than a
// decimal digit or '-' is dropped. Control characters pass, so pasting is unfiltered.

#include <windows.h>

namespace tw::ui {

// Whether a typed character reaches the box.
bool SizeBoxAccepts(wchar_t typed);

// Subclasses an edit box with the filter; removed when the box is destroyed.
void AttachSizeBoxFilter(HWND edit);

}  // namespace tw::ui
