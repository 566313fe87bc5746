/*
 * Filters typing in the font-size edit box. The subclass drops any WM_CHAR or WM_IME_CHAR whose
 * character SizeBoxAccepts rejects, so only digits, minus and control characters get through.
 */
#include "ui/size_box_filter.h"

#include <commctrl.h>

namespace tw::ui {
namespace {

constexpr UINT_PTR kFilterId = 1;

LRESULT CALLBACK FilterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    switch (msg) {
        case WM_CHAR:
        case WM_IME_CHAR:
            if (!SizeBoxAccepts(wchar_t(wp))) return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, FilterProc, kFilterId);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

bool SizeBoxAccepts(wchar_t typed) {
    // Control characters pass so that backspace and Ctrl combinations keep working; e.g. 0x08
    // passes, '+' does not.
    const bool control = typed < 0x20 || typed == 0x7F;
    return control || (typed >= L'0' && typed <= L'9') || typed == L'-';
}

void AttachSizeBoxFilter(HWND edit) { SetWindowSubclass(edit, FilterProc, kFilterId, 0); }

}  // namespace tw::ui
