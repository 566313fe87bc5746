#pragma once
// A link: a notify static whose text the parent colours, blue-ish while the mouse is over
// it, with a pointing-hand cursor. Pressing the left button on it sends the parent one
// WM_COMMAND with HIWORD(wParam) = kLinkPressed, LOWORD(wParam) = its ID, lParam = its HWND.
// It can take the keyboard focus (create it with WS_TABSTOP), and shows a focus rectangle
// around its text while it has it.

#include <windows.h>

#include <optional>

namespace tw::ui {

inline constexpr WORD kLinkPressed = 0x4C50;

// Colour of a link's text while the mouse is over it.
inline constexpr COLORREF kLinkHotColour = RGB(51, 153, 255);

// Makes a static control (created with SS_NOTIFY) a link drawn in `colour`.
void AttachLink(HWND label, COLORREF colour);

// What pressing the left button on the link does: Space and Enter on a focused link.
// False for a window that is no link.
bool PressLink(HWND hwnd);

// The colour a link's text is drawn in now, or nothing for a window that is no link.
std::optional<COLORREF> LinkTextColour(HWND hwnd);

}  // namespace tw::ui
