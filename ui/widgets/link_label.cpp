/*
 * Turns a static control into a link by subclassing it with a Link state that holds its colour and
 * hover flag. Moving the mouse onto it sets the flag and asks for a leave notice, and both changes
 * repaint it so the parent colours its text through LinkTextColour. Pressing the left button sends
 * the parent kLinkPressed, and PressLink sends the same for the keyboard. The static still paints
 * itself, and while it has the focus a dotted rectangle is drawn over its text.
 */
#include "ui/widgets/link_label.h"

#include <algorithm>
#include <string>

#include "platform/dc_scope.h"
#include "platform/window_text.h"
#include "ui/widgets/window_subclass.h"

namespace tw::ui {
namespace {

// A static control stays a static, so that its parent colours it like the other labels.
struct Link : WindowSubclass<Link> {
    explicit Link(COLORREF colour) : colour(colour) {}
    COLORREF colour;
    bool hot = false;

    void NotifyPressed() const {
        SendMessageW(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), kLinkPressed), LPARAM(Hwnd()));
    }

    // A dotted rectangle just around the centred text, over what the static painted.
    void DrawFocus() const {
        const std::wstring text = WindowText(Hwnd());
        WindowDc dc(Hwnd());
        if (!dc) return;
        SelectedObject font(dc.get(), HFONT(SendMessageW(Hwnd(), WM_GETFONT, 0, 0)));
        RECT client{};
        GetClientRect(Hwnd(), &client);
        RECT box{};
        DrawTextW(dc.get(), text.c_str(), int(text.size()), &box, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        // Adds one pixel on each side of the text, capped at the client size; text 50 wide in a
        // 100-wide client gives width 52 and left 24.
        const int width = std::min<int>(box.right + 2, client.right);
        const int height = std::min<int>(box.bottom, client.bottom);
        RECT focus{(client.right - width) / 2, (client.bottom - height) / 2, 0, 0};
        focus.right = focus.left + width;
        focus.bottom = focus.top + height;
        SetTextColor(dc.get(), RGB(0, 0, 0));
        SetBkColor(dc.get(), GetSysColor(COLOR_BTNFACE));
        DrawFocusRect(dc.get(), &focus);
    }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_HAND)); return TRUE;
            case WM_MOUSEMOVE:
                // The check asks for one leave notice each time the mouse enters; WM_MOUSELEAVE
                // clears the flag again.
                if (!hot) {
                    hot = true;
                    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, Hwnd(), 0};
                    TrackMouseEvent(&tme);
                    InvalidateRect(Hwnd(), nullptr, TRUE);
                }
                break;
            case WM_MOUSELEAVE:
                hot = false;
                InvalidateRect(Hwnd(), nullptr, TRUE);
                break;
            case WM_LBUTTONDOWN: NotifyPressed(); return 0;
            case WM_SETFOCUS:
            case WM_KILLFOCUS: InvalidateRect(Hwnd(), nullptr, TRUE); break;
            case WM_PAINT: {
                // The static paints and erases first, so the focus rectangle goes on top, and the
                // repaint on a focus change removes it.
                const LRESULT result = Default(msg, wp, lp);
                if (GetFocus() == Hwnd()) DrawFocus();
                return result;
            }
            default: break;
        }
        return Default(msg, wp, lp);
    }
};

}  // namespace

void AttachLink(HWND label, COLORREF colour) { Link::Attach(label, colour); }

bool PressLink(HWND hwnd) {
    const Link* link = Link::From(hwnd);
    if (!link) return false;
    link->NotifyPressed();
    return true;
}

std::optional<COLORREF> LinkTextColour(HWND hwnd) {
    const Link* link = Link::From(hwnd);
    if (!link) return std::nullopt;
    // The hover colour takes precedence over the link's own colour.
    return link->hot ? kLinkHotColour : link->colour;
}

}  // namespace tw::ui
