/*
 * Turns a static label into a link by subclassing it. The Link object keeps the hover state, shows
 * a hand cursor and reports a left press to the parent as a WM_COMMAND. The parent asks
 * LinkTextColour for the colour while it colours the static. Every change of hover state
 * invalidates the label, so the parent's next colouring picks up the new colour.
 */
#include "ui/link_label.h"

#include "ui/main_window_layout.h"
#include "ui/window_subclass.h"

namespace tw::ui {
namespace {

// A static control stays a static, so that its parent colours it like the other labels.
struct Link : WindowSubclass<Link> {
    explicit Link(COLORREF colour) : colour(colour) {}
    COLORREF colour;
    // True from the first mouse move over the label until WM_MOUSELEAVE; while true the hot colour
    // replaces the label's own.
    bool hot = false;

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_SETCURSOR:
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            case WM_MOUSEMOVE:
                if (!hot) {
                    hot = true;
                    // TME_LEAVE gives one WM_MOUSELEAVE per request, so it is asked for only when
                    // the mouse enters, once per entry.
                    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, Hwnd(), 0};
                    TrackMouseEvent(&tme);
                    InvalidateRect(Hwnd(), nullptr, TRUE);
                }
                break;
            case WM_MOUSELEAVE:
                hot = false;
                InvalidateRect(Hwnd(), nullptr, TRUE);
                break;
            case WM_LBUTTONDOWN:
                SendMessageW(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), kLinkPressed),
                             LPARAM(Hwnd()));
                // The press is consumed here; the control's default handling never sees it.
                return 0;
            default:
                break;
        }
        return Default(msg, wp, lp);
    }
};

}  // namespace

void AttachLink(HWND label, COLORREF colour) { Link::Attach(label, colour); }

std::optional<COLORREF> LinkTextColour(HWND hwnd) {
    const Link* link = Link::From(hwnd);
    if (!link) return std::nullopt;
    // A window with no Link attached yields nothing, and the caller falls back to its default
    // colouring.
    return link->hot ? kLinkHotColour : link->colour;
}

}  // namespace tw::ui
