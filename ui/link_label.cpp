#include "ui/link_label.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/window_text.h"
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

void NotifyPressed(HWND hwnd) {
    SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), kLinkPressed), LPARAM(hwnd));
}

// A dotted rectangle just around the centred text, over what the static painted.
void DrawFocus(HWND hwnd) {
    const std::wstring text = WindowText(hwnd);
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    RECT client{};
    GetClientRect(hwnd, &client);
    RECT box{};
    DrawTextW(dc, text.c_str(), int(text.size()), &box, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    const int width = std::min<int>(box.right + 2, client.right);
    const int height = std::min<int>(box.bottom, client.bottom);
    RECT focus{(client.right - width) / 2, (client.bottom - height) / 2, 0, 0};
    focus.right = focus.left + width;
    focus.bottom = focus.top + height;
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    DrawFocusRect(dc, &focus);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
}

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
            NotifyPressed(hwnd);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(hwnd, nullptr, TRUE);
            break;
        case WM_PAINT: {
            const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
            if (GetFocus() == hwnd) DrawFocus(hwnd);
            return result;
        }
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

bool PressLink(HWND hwnd) {
    if (!hwnd || !GetPropW(hwnd, kLinkProperty)) return false;
    NotifyPressed(hwnd);
    return true;
}

std::optional<COLORREF> LinkTextColour(HWND hwnd) {
    const auto* state = static_cast<const LinkState*>(GetPropW(hwnd, kLinkProperty));
    if (!state) return std::nullopt;
    return state->hot ? kLinkHotColour : state->colour;
}

}  // namespace tw::ui
