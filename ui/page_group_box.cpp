/*
 * Subclasses a page's group box so that commands, notifications and colour requests from controls
 * inside it go on to the main window. The main window's handle travels as the subclass reference
 * data. The box's background is painted in the button-face colour.
 */
#include "ui/page_group_box.h"

#include <commctrl.h>

namespace tw::ui {
namespace {

constexpr UINT_PTR kGroupId = 1;

LRESULT CALLBACK GroupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return SendMessageW(reinterpret_cast<HWND>(ref), msg, wp, lp);
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(HDC(wp), &client, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_NCDESTROY:
            // The subclass is removed on the window's last message, so it never outlives the
            // window.
            RemoveWindowSubclass(hwnd, GroupProc, kGroupId);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

void AttachPageGroupBox(HWND group, HWND mainWindow) {
    SetWindowSubclass(group, GroupProc, kGroupId, DWORD_PTR(mainWindow));
}

}  // namespace tw::ui
