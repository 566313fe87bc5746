/*
 * Keeps a DPI as a property of a top-level window and reads it back for any window inside it.
 */
#include "ui/widgets/layout_dpi.h"

#include "platform/dpi.h"

namespace tw::ui {
namespace {
constexpr wchar_t kDpiProperty[] = L"TwLayoutDpi";
}

void SetLayoutDpi(HWND topLevel, int dpi) { SetPropW(topLevel, kDpiProperty, reinterpret_cast<HANDLE>(INT_PTR(dpi))); }

void ClearLayoutDpi(HWND topLevel) { RemovePropW(topLevel, kDpiProperty); }

int LayoutDpi(HWND hwnd) {
    HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
    const auto dpi = root ? int(reinterpret_cast<INT_PTR>(GetPropW(root, kDpiProperty))) : 0;
    // A missing property reads as 0, which falls through to the system's DPI.
    return dpi > 0 ? dpi : DpiOfWindow(hwnd);
}

}  // namespace tw::ui
