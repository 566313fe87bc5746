/*
 * Loads the APP_ICON resource at the system's small or large icon size; with LR_SHARED the system
 * owns the handle, so callers never destroy it.
 */
#include "ui/app_icon.h"

namespace tw::ui {

HICON LoadAppIcon(HINSTANCE instance, bool small) {
    const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
    return static_cast<HICON>(LoadImageW(instance, L"APP_ICON", IMAGE_ICON, width, height, LR_SHARED));
}

}  // namespace tw::ui
