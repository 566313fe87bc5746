#include "ui/link_label.h"

#include <commctrl.h>

#include "ui/main_window_layout.h"

namespace tw::ui {
namespace {

constexpr UINT_PTR kLinkId = 1;
// The link's state is also found through this window property, for its parent's colouring.
constexpr wchar_t kLinkProperty[] = L"TwLinkState";

struct LinkState {
    COLORREF colour;
    bool hot = false;
};

LRESULT CALLBACK LinkProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto* state = reinterpret_cast<LinkState*>(ref);
    switch (msg) {
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_MOUSEMOVE:
            if (!state->hot) {
                state->hot = true;
                TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd, 0};
                TrackMouseEvent(&tme);
                InvalidateRect(hwnd, nullptr, TRUE);
            }
            break;
        case WM_MOUSELEAVE:
            state->hot = false;
            InvalidateRect(hwnd, nullptr, TRUE);
            break;
        case WM_LBUTTONDOWN:
            SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), kLinkPressed), LPARAM(hwnd));
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, LinkProc, kLinkId);
            RemovePropW(hwnd, kLinkProperty);
            delete state;
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

void AttachLink(HWND label, COLORREF colour) {
    auto* state = new LinkState{colour};
    if (!SetWindowSubclass(label, LinkProc, kLinkId, DWORD_PTR(state))) {
        delete state;
        return;
    }
    SetPropW(label, kLinkProperty, state);
}

std::optional<COLORREF> LinkTextColour(HWND hwnd) {
    const auto* state = static_cast<const LinkState*>(GetPropW(hwnd, kLinkProperty));
    if (!state) return std::nullopt;
    return state->hot ? kLinkHotColour : state->colour;
}

}  // namespace tw::ui
