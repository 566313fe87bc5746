#pragma once
// A link: a notify static whose text the parent colours, blue-ish while the mouse is over
// it, with a pointing-hand cursor. Pressing the left button on it sends the parent one
// WM_COMMAND with HIWORD(wParam) = kLinkPressed, LOWORD(wParam) = its ID, lParam = its HWND.

#include <windows.h>

#include <optional>

namespace tw::ui {

inline constexpr WORD kLinkPressed = 0x4C50;

// Makes a static control (created with SS_NOTIFY) a link drawn in `colour`.
void AttachLink(HWND label, COLORREF colour);

// The colour a link's text is drawn in now, or nothing for a window that is no link.
std::optional<COLORREF> LinkTextColour(HWND hwnd);

}  // namespace tw::ui
