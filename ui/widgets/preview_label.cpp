#include "ui/widgets/preview_label.h"

#include <commctrl.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <windowsx.h>

#include "cfg/font_size_text.h"
#include "platform/dc_scope.h"
#include "platform/window_text.h"
#include "ui/widgets/base_window.h"
#include "ui/widgets/colour_swatch.h"
#include "ui/widgets/gdi_object.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/widgets/paint_request.h"
#include "ui/widgets/preview_picture.h"

namespace tw::ui {
namespace {

// Decoded once when the class is registered, shared by every label, released at exit.
std::unique_ptr<PreviewPicture> gPicture;

HFONT DefaultGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

void SetFaceName(LOGFONTA& font, std::string_view ansiName) {
    const std::string face = PreviewFaceName(ansiName);
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::memcpy(font.lfFaceName, face.data(), face.size());  // at most 31 bytes, terminator kept
}

struct PreviewLabel : BaseWindow<PreviewLabel> {
    static constexpr const wchar_t* kClassName = kPreviewLabelClass;

    // A label takes the DPI its window is laid out at.
    explicit PreviewLabel(const CREATESTRUCTW& create) : dpi(LayoutDpi(create.hwndParent)) {
        if (gPicture) gPicture->PrepareFor(dpi);
    }

    COLORREF colour = RGB(0, 0, 0);
    bool hasOwnLogFont = false;  // false until the first style change
    LOGFONTA logFont{};
    UniqueFont font;            // null: draw in the default GUI font
    int dpi;                    // the window's; points become pixels at it
    std::optional<int> points;  // the last size set, for a change of DPI
    bool clickable = false;
    bool pressed = false;    // the left button went down over the label
    HWND tooltip = nullptr;  // owned: destroyed with the label

    // A click is the button going down and coming up over the label, as for a push button.
    void OnButtonUp(LPARAM lp) {
        const bool wasPressed = std::exchange(pressed, false);
        if (GetCapture() == Hwnd()) ReleaseCapture();
        RECT client{};
        GetClientRect(Hwnd(), &client);
        const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        if (wasPressed && PtInRect(&client, at))
            SendMessageW(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), kPreviewLabelClicked),
                         LPARAM(Hwnd()));
    }

    HFONT DrawingFont() const { return font ? font.get() : DefaultGuiFont(); }

    // One font write: the first starts from a copy of the default GUI font, then one member
    // changes, the new font replaces the old one and the label is queued for a repaint.
    template <class Change>
    void ChangeFont(Change change) {
        if (!hasOwnLogFont) {
            GetObjectA(DefaultGuiFont(), sizeof(logFont), &logFont);
            hasOwnLogFont = true;
        }
        change(logFont);
        font.reset(CreateFontIndirectA(&logFont));  // null on failure: default GUI font
        InvalidateRect(Hwnd(), nullptr, FALSE);
    }

    // The picture tiled from the client's top-left corner, the text centred on one line over
    // it, drawn off-screen first so both reach the screen in one copy, without flicker.
    void Paint(HDC target) const {
        RECT client{};
        GetClientRect(Hwnd(), &client);
        if (client.right <= client.left || client.bottom <= client.top) return;
        BufferedCanvas canvas(target, client);
        HDC dc = canvas.Dc();
        HBRUSH background = gPicture ? gPicture->TilingBrush(dpi) : nullptr;
        FillRect(dc, &client, background ? background : GetSysColorBrush(COLOR_BTNFACE));

        const SelectedObject selected(dc, DrawingFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colour);
        const std::wstring text = WindowText(Hwnd());
        RECT box = client;
        DrawTextW(dc, text.c_str(), int(text.size()), &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_DESTROY:
                font.reset();
                if (tooltip) DestroyWindow(tooltip);
                tooltip = nullptr;
                return 0;
            case WM_SETCURSOR:
                if (!clickable || LOWORD(lp) != HTCLIENT) break;
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            case WM_LBUTTONDOWN:
                if (!clickable) break;
                pressed = true;
                SetCapture(Hwnd());
                return 0;
            case WM_LBUTTONUP:
                if (!clickable) break;
                OnButtonUp(lp);
                return 0;
            case WM_CAPTURECHANGED:
                if (reinterpret_cast<HWND>(lp) != Hwnd()) pressed = false;
                break;
            case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
            case WM_PAINT:
            case WM_PRINTCLIENT: AnswerPaintRequest(Hwnd(), msg, wp, [this](HDC dc) { Paint(dc); }); return 0;
            case WM_GETFONT: return reinterpret_cast<LRESULT>(DrawingFont());
            case WM_SETFONT: return 0;  // the label's font follows its page's style only
            case WM_SETTEXT: {
                const LRESULT result = Default(msg, wp, lp);
                InvalidateRect(Hwnd(), nullptr, FALSE);
                return result;
            }
            default: break;
        }
        return Default(msg, wp, lp);
    }
};

}  // namespace

bool RegisterPreviewLabelClass(HINSTANCE instance) {
    if (!gPicture) gPicture = std::make_unique<PreviewPicture>(instance);
    return PreviewLabel::Register(instance);
}

void ApplyPreviewStyle(HWND label, const PreviewStyle& style) {
    PreviewLabel* state = PreviewLabel::From(label);
    if (!state) return;
    state->ChangeFont([&](LOGFONTA& f) { f.lfWeight = style.bold ? FW_BOLD : FW_DONTCARE; });
    state->ChangeFont([&](LOGFONTA& f) { f.lfItalic = style.italic ? TRUE : FALSE; });
    state->colour = style.colour;
    InvalidateRect(label, nullptr, FALSE);
    state->ChangeFont([&](LOGFONTA& f) { SetFaceName(f, style.faceName); });
    state->points = ParseFontSizeText(style.sizeText);
    const int height = PreviewFontHeight(*state->points, state->dpi);
    state->ChangeFont([&](LOGFONTA& f) { f.lfHeight = height; });
}

void SetPreviewLabelDpi(HWND label, int dpi) {
    PreviewLabel* state = PreviewLabel::From(label);
    if (!state || state->dpi == dpi) return;
    state->dpi = dpi;
    if (gPicture) gPicture->PrepareFor(dpi);
    if (state->points) {
        const int height = PreviewFontHeight(*state->points, dpi);
        state->ChangeFont([&](LOGFONTA& f) { f.lfHeight = height; });
    }
    InvalidateRect(label, nullptr, FALSE);
}

void MakePreviewLabelClickable(HWND label, const std::wstring& tip) {
    PreviewLabel* state = PreviewLabel::From(label);
    if (!state || state->clickable) return;
    state->clickable = true;
    state->tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, label, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    if (!state->tooltip) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = label;
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = const_cast<wchar_t*>(tip.c_str());
    SendMessageW(state->tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

COLORREF GetPreviewTextColour(HWND label) {
    const PreviewLabel* state = PreviewLabel::From(label);
    return state ? state->colour : RGB(0, 0, 0);
}

}  // namespace tw::ui
