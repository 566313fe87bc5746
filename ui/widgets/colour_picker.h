#pragma once
// A colour picker control of our own: a button showing its colour that drops down
// a palette of swatches, with "其他颜色..." opening the system colour dialog.
//
// Create it as a child window of class kColourPickerClass (after RegisterColourPickerClass).
// When the user accepts a colour it sends its parent one WM_COMMAND with
// HIWORD(wParam) = kPickerColourChosen, LOWORD(wParam) = its control id, lParam = its HWND;
// also when the colour equals the old one. Cancelling (Esc, a click elsewhere, cancelling
// the colour dialog) and setting the colour from code send nothing. A disabled picker
// does not open.

#include <windows.h>

#include <optional>

namespace tw::ui {

inline constexpr wchar_t kColourPickerClass[] = L"TwColourPicker";
inline constexpr WORD kPickerColourChosen = 1;

// Class messages: CPM_SETCOLOUR takes the colour in wParam and notifies nothing;
// CPM_GETCOLOUR returns the colour.
inline constexpr UINT CPM_SETCOLOUR = WM_USER + 1;
inline constexpr UINT CPM_GETCOLOUR = WM_USER + 2;

bool RegisterColourPickerClass(HINSTANCE instance);

COLORREF GetPickerColour(HWND picker);
void SetPickerColour(HWND picker, COLORREF colour);

// The dialog behind "其他颜色...": the chosen colour, or nothing when cancelled.
class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    virtual std::optional<COLORREF> Choose(HWND owner, COLORREF initial) = 0;
};

// The system's colour dialog; its custom colours last for the run, shared by every picker.
ColourDialog& SystemColourDialog();

// The dialog that a picker runs, which must outlive the picker or be replaced first;
// nullptr puts the system's dialog back. A picker starts with the system's.
void SetPickerColourDialog(HWND picker, ColourDialog* dialog);

// The palette window while the picker's drop-down is open, else nullptr.
HWND GetPickerPalette(HWND picker);

}  // namespace tw::ui
