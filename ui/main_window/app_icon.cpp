/*
 * Loads the APP_ICON resource in two ways. LoadAppIcon gives shared icons at the system's standard
 * sizes for window classes. WindowIcons loads its own copies at the sizes for a given DPI, hands
 * them to one window through WM_SETICON and keeps them until replaced.
 */
#include "ui/main_window/app_icon.h"

#include "platform/dpi.h"

namespace tw::ui {
namespace {

HICON LoadAt(HINSTANCE instance, int width, int height, UINT flags) {
    return static_cast<HICON>(LoadImageW(instance, L"APP_ICON", IMAGE_ICON, width, height, flags));
}

}  // namespace

HICON LoadAppIcon(HINSTANCE instance, bool small) {
    const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
    // LR_SHARED leaves the icon to the system, so callers never destroy it.
    return LoadAt(instance, width, height, LR_SHARED);
}

void WindowIcons::SetFor(HWND window, int dpi) {
    HINSTANCE instance = HINSTANCE(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    // Flags 0 make private copies that WindowIcons must own and destroy.
    HICON small = LoadAt(instance, SystemMetricForDpi(SM_CXSMICON, dpi), SystemMetricForDpi(SM_CYSMICON, dpi), 0);
    HICON large = LoadAt(instance, SystemMetricForDpi(SM_CXICON, dpi), SystemMetricForDpi(SM_CYICON, dpi), 0);
    // A failed load leaves that size's current icon on the window and in the member.
    if (small) SendMessageW(window, WM_SETICON, ICON_SMALL, LPARAM(small));
    if (large) SendMessageW(window, WM_SETICON, ICON_BIG, LPARAM(large));
    // The window shows the new icons now; the old ones can go.
    if (small) small_.reset(small);
    // The reset comes after WM_SETICON, so the window never holds an icon that has already been
    // destroyed.
    if (large) large_.reset(large);
}

}  // namespace tw::ui
