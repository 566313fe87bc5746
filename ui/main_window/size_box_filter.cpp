/*
 * SizeBoxFilter subclasses an edit box and swallows WM_CHAR and WM_IME_CHAR when SizeBoxAccepts
 * rejects the character. Returning 0 keeps the box from ever seeing it.
 */
#include "ui/main_window/size_box_filter.h"

#include "ui/widgets/window_subclass.h"

namespace tw::ui {
namespace {

struct SizeBoxFilter : WindowSubclass<SizeBoxFilter> {
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        if ((msg == WM_CHAR || msg == WM_IME_CHAR) && !SizeBoxAccepts(wchar_t(wp))) return 0;
        return Default(msg, wp, lp);
    }
};

}  // namespace

bool SizeBoxAccepts(wchar_t typed) {
    // Backspace (0x08) and Ctrl+V (0x16) fall in this range and pass.
    const bool control = typed < 0x20 || typed == 0x7F;
    return control || (typed >= L'0' && typed <= L'9') || typed == L'-';
}

void AttachSizeBoxFilter(HWND edit) { SizeBoxFilter::Attach(edit); }

}  // namespace tw::ui
