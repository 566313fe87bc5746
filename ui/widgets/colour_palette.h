#pragma once
// The drop-down of a colour picker: a grid of standard colour swatches and a
// "其他颜色..." item below it. It opens under its picker (above when the work area
// has no room below), takes the mouse capture and shows without taking activation,
// so the picker keeps the keyboard focus and forwards its keys here.
//
// It ends exactly once, by sending its picker PPM_PALETTEDONE: a swatch chosen, the
// "其他颜色..." item chosen, or cancelled (Esc, a click outside it, the capture or the
// application's activation lost). The picker then destroys it with CloseColourPalette.

#include <windows.h>

#include <span>

namespace tw::ui {

inline constexpr wchar_t kColourPaletteClass[] = L"TwColourPalette";
inline constexpr wchar_t kMoreColoursText[] = L"其他颜色...";

// Sent to the picker when the palette ends: wParam a PaletteOutcome, lParam the colour
// of the chosen swatch.
inline constexpr UINT PPM_PALETTEDONE = WM_USER + 0x40;
enum class PaletteOutcome : WPARAM { Cancelled, SwatchChosen, MoreColoursChosen };

// Items: the swatches 0 .. kPaletteSwatchCount - 1 in rows of kPaletteColumns, then the
// "其他颜色..." item.
inline constexpr int kPaletteColumns = 8;
inline constexpr int kPaletteRows = 5;
inline constexpr int kPaletteSwatchCount = kPaletteColumns * kPaletteRows;
inline constexpr int kMoreColoursItem = kPaletteSwatchCount;
inline constexpr int kNoPaletteItem = -1;

std::span<const COLORREF, kPaletteSwatchCount> PaletteColours();

bool RegisterColourPaletteClass(HINSTANCE instance);

// Creates, places and shows the palette below `picker` and captures the mouse.
// `current` is marked in the grid when it is one of the swatches.
HWND OpenColourPalette(HWND picker, COLORREF current, HFONT font);
void CloseColourPalette(HWND palette);

// Where a palette of `size` goes for a picker at `anchor` (screen coordinates):
// left-aligned below it, else above it, kept inside the work area.
POINT PlacePalette(const RECT& anchor, SIZE size, const RECT& workArea);

// The rectangle of an item in the palette's client coordinates, and the item that
// the keyboard or the mouse currently points at (kNoPaletteItem if none).
RECT PaletteItemRect(HWND palette, int item);
int PaletteHotItem(HWND palette);

}  // namespace tw::ui
