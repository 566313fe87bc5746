// Placeholder until the picker is built: a plain child window that stores its colour.
#include "ui/colour_picker.h"

namespace tw::ui {
namespace {

// The colour lives in the window's extra slot at offset 0, so each picker keeps its own value with
// no other state; every other message gets the default handling.
LRESULT CALLBACK PickerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    // Invalidating with erase repaints the background after a colour change; wParam is stored
    // whole and read back as a COLORREF.
    case CPM_SETCOLOUR: SetWindowLongPtrW(hwnd, 0, LONG_PTR(wp)); InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case CPM_GETCOLOUR: return LRESULT(COLORREF(GetWindowLongPtrW(hwnd, 0)));
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

bool RegisterColourPickerClass(HINSTANCE instance) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PickerProc;
    wc.hInstance = instance;
    // One LONG_PTR of extra window bytes is the slot PickerProc reads and writes at offset 0.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kColourPickerClass;
    // A class that is already registered counts as success, so registering a second time still
    // returns true.
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

COLORREF GetPickerColour(HWND picker) { return COLORREF(SendMessageW(picker, CPM_GETCOLOUR, 0, 0)); }
void SetPickerColour(HWND picker, COLORREF colour) { SendMessageW(picker, CPM_SETCOLOUR, colour, 0); }
void SetChooseColourDialog(ChooseColourDialog) {}

}  // namespace tw::ui
