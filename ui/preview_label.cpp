// Placeholder until the preview label is built: a static-like window that stores its colour.
#include "ui/preview_label.h"

namespace tw::ui {
namespace {

LRESULT CALLBACK LabelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

bool RegisterPreviewLabelClass(HINSTANCE instance) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = LabelProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kPreviewLabelClass;
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void ApplyPreviewStyle(HWND, const PreviewStyle&) {}
COLORREF GetPreviewTextColour(HWND) { return 0; }

}  // namespace tw::ui
