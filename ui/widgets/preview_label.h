#pragma once
// The preview label of a page: the page's sample text, centred on one line over the
// tiled game picture, in the label's own font and text colour.
//
// Create it as a child window of class kPreviewLabelClass (after RegisterPreviewLabelClass)
// with WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME; the window text is the sample text.
// Until the first style change it draws in the default GUI font with black text; the
// first change starts its own font as a copy of the default GUI font. WM_GETFONT returns
// the label's current font (owned by the label, deleted when replaced or destroyed), or the
// stock DEFAULT_GUI_FONT while it has none; WM_SETFONT is ignored, the font follows the
// style only. WM_PRINTCLIENT paints into the given DC as WM_PAINT does on screen.

#include <windows.h>

#include <string>
#include <string_view>

namespace tw::ui {

inline constexpr wchar_t kPreviewLabelClass[] = L"TwPreviewLabel";

// Sent to the parent in a WM_COMMAND (HIWORD(wParam); LOWORD is the label's ID, lParam its
// window) when the left button is released over a label that was made clickable.
inline constexpr WORD kPreviewLabelClicked = 0x504C;

// Also decodes the picture from the module's resources, once, for all labels.
bool RegisterPreviewLabelClass(HINSTANCE instance);

// What the preview shows of a page, as read from its five font controls.
struct PreviewStyle {
    bool bold = false;
    bool italic = false;
    COLORREF colour = 0;
    std::string faceName;  // ANSI bytes from the font-name box
    std::string sizeText;  // ANSI bytes from the font-size box
};

// Restyles the label in the fixed order weight, italic, colour, face name, size;
// each step changes one font member and replaces the label's font.
void ApplyPreviewStyle(HWND label, const PreviewStyle& style);

COLORREF GetPreviewTextColour(HWND label);

// Makes the label clickable: the hand cursor over it, `tip` in a tooltip, and a click (left
// button pressed and released over it) reported to the parent. Its look does not change.
void MakePreviewLabelClickable(HWND label, const std::wstring& tip);

// Takes the window's new DPI: the font's pixel height follows the size in points, and the
// picture its DPI's size. A label picks its window's layout DPI up when it is created.
void SetPreviewLabelDpi(HWND label, int dpi);

}  // namespace tw::ui
