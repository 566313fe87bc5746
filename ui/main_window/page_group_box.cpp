/*
 * Subclasses a page's group box. The child controls' command, notify and colour messages go to the
 * main window, and its answer is returned to the child. The background is filled with the
 * button-face brush. Every other message goes to the default handling.
 */
#include "ui/main_window/page_group_box.h"

#include "ui/widgets/window_subclass.h"

namespace tw::ui {
namespace {

struct PageGroupBox : WindowSubclass<PageGroupBox> {
    explicit PageGroupBox(HWND mainWindow) : mainWindow(mainWindow) {}
    HWND mainWindow;

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_COMMAND:
            case WM_NOTIFY:
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLOREDIT:
            // The main window's result, such as a colour brush, is what the child receives.
            case WM_CTLCOLORBTN: return SendMessageW(mainWindow, msg, wp, lp);
            case WM_ERASEBKGND: {
                RECT client;
                GetClientRect(Hwnd(), &client);
                FillRect(HDC(wp), &client, GetSysColorBrush(COLOR_BTNFACE));
                // Returning nonzero tells Windows the background is already erased.
                return 1;
            }
            default: break;
        }
        return Default(msg, wp, lp);
    }
};

}  // namespace

void AttachPageGroupBox(HWND group, HWND mainWindow) { PageGroupBox::Attach(group, mainWindow); }

}  // namespace tw::ui
