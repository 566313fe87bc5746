#pragma once
// One painting routine for both WM_PAINT and WM_PRINTCLIENT, so a control paints the
// same on screen as into a caller's DC (tests and theme snapshots print it).

#include <windows.h>

namespace tw::ui {

// Paints through `paint(HDC)` when msg is WM_PAINT or WM_PRINTCLIENT and returns true;
// any other message is left to the caller.
template <class Paint>
bool AnswerPaintRequest(HWND hwnd, UINT msg, WPARAM wp, Paint&& paint) {
    if (msg == WM_PRINTCLIENT) {
        paint(reinterpret_cast<HDC>(wp));
        return true;
    }
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    if (HDC dc = BeginPaint(hwnd, &ps)) paint(dc);
    EndPaint(hwnd, &ps);
    return true;
}

}  // namespace tw::ui
