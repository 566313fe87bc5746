#include "ui/widgets/colour_picker.h"

#include <commdlg.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <array>
#include <utility>

#include "platform/dpi.h"
#include "ui/widgets/base_window.h"
#include "ui/widgets/colour_palette.h"
#include "ui/widgets/colour_swatch.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/widgets/paint_request.h"

namespace tw::ui {
namespace {

// Face layout in client pixels at 96 DPI: the arrow column on the right, the swatch filling the rest.
constexpr int kArrowColumn = 13;
constexpr int kSwatchInset = 2;

struct Picker : BaseWindow<Picker> {
    static constexpr const wchar_t* kClassName = kColourPickerClass;

    explicit Picker(const CREATESTRUCTW&) {}
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    COLORREF colour = 0;
    HWND palette = nullptr;
    HFONT font = nullptr;
    HTHEME theme = nullptr;  // closed in WM_NCDESTROY and when the theme changes
    ColourDialog* dialog = nullptr;  // null: the system's
    bool hot = false;
};

// The state of a picker window, or nullptr for any other window.
Picker* StateOf(HWND hwnd) { return Picker::From(hwnd); }

class SystemChooseColour final : public ColourDialog {
public:
    std::optional<COLORREF> Choose(HWND owner, COLORREF initial) override {
        CHOOSECOLORW cc{};
        cc.lStructSize = sizeof(cc);
        cc.hwndOwner = owner;
        cc.rgbResult = initial;
        cc.lpCustColors = customColours_.data();
        cc.Flags = CC_FULLOPEN | CC_RGBINIT;
        if (!ChooseColorW(&cc)) return std::nullopt;
        return cc.rgbResult;
    }

private:
    std::array<COLORREF, 16> customColours_ = [] {
        std::array<COLORREF, 16> colours;
        colours.fill(RGB(255, 255, 255));
        return colours;
    }();
};

void ReopenTheme(HWND hwnd, Picker& p) {
    if (p.theme) CloseThemeData(p.theme);
    p.theme = OpenThemeData(hwnd, L"BUTTON");
}

void NotifyChosen(HWND hwnd) {
    SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), kPickerColourChosen), LPARAM(hwnd));
}

void TakeChosenColour(HWND hwnd, COLORREF colour) {
    StateOf(hwnd)->colour = colour;
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyChosen(hwnd);
}

void OpenDropDown(HWND hwnd, Picker& p) {
    if (p.palette || !IsWindowEnabled(hwnd)) return;
    p.palette = OpenColourPalette(hwnd, p.colour, p.font);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Closes the drop-down without a choice; the palette's own ending comes as PPM_PALETTEDONE.
void CloseDropDown(HWND hwnd, Picker& p) {
    if (!p.palette) return;
    CloseColourPalette(std::exchange(p.palette, nullptr));
    InvalidateRect(hwnd, nullptr, FALSE);
}

void OnPaletteDone(HWND hwnd, Picker& p, PaletteOutcome outcome, COLORREF colour) {
    if (!p.palette) return;
    CloseDropDown(hwnd, p);
    switch (outcome) {
    case PaletteOutcome::Cancelled:
        return;
    case PaletteOutcome::SwatchChosen:
        TakeChosenColour(hwnd, colour);
        return;
    case PaletteOutcome::MoreColoursChosen: {
        ColourDialog& dialog = p.dialog ? *p.dialog : SystemColourDialog();
        std::optional<COLORREF> chosen = dialog.Choose(GetAncestor(hwnd, GA_ROOT), SwatchRgb(p.colour));
        if (chosen && IsWindow(hwnd) && StateOf(hwnd)) TakeChosenColour(hwnd, *chosen);
        return;
    }
    }
}

bool OpensDropDown(UINT msg, WPARAM key, LPARAM flags) {
    if (msg == WM_SYSKEYDOWN) return key == VK_DOWN || key == VK_UP;
    const bool repeat = (flags & (1 << 30)) != 0;
    return key == VK_F4 || (!repeat && (key == VK_SPACE || key == VK_RETURN));
}

void DrawArrow(HDC dc, const RECT& column, COLORREF colour, int dpi) {
    // A downward triangle seven pixels wide at 96 DPI, drawn row by row so its edges stay crisp.
    const int rows = ScaleToDpi(4, dpi);
    const int cx = (column.left + column.right) / 2;
    const int top = (column.top + column.bottom) / 2 - rows / 2;
    for (int row = 0; row < rows; ++row)
        FillSolid(dc, {cx - (rows - 1) + row, top + row, cx + rows - row, top + row + 1}, colour);
}

bool ShowsFocus(HWND hwnd) {
    return GetFocus() == hwnd && !(SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

void Paint(HWND hwnd, const Picker& p, HDC target) {
    RECT client;
    GetClientRect(hwnd, &client);
    BufferedCanvas canvas(target, client);
    HDC dc = canvas.Dc();

    const int dpi = LayoutDpi(hwnd);
    const bool enabled = IsWindowEnabled(hwnd);
    const bool pressed = p.palette != nullptr;
    RECT content = client;
    if (p.theme) {
        const int state = !enabled ? PBS_DISABLED : pressed ? PBS_PRESSED : p.hot ? PBS_HOT : PBS_NORMAL;
        DrawThemeParentBackground(hwnd, dc, &client);
        DrawThemeBackground(p.theme, dc, BP_PUSHBUTTON, state, &client, nullptr);
        GetThemeBackgroundContentRect(p.theme, dc, BP_PUSHBUTTON, state, &client, &content);
    } else {
        FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
        RECT frame = client;
        DrawFrameControl(dc, &frame, DFC_BUTTON,
                         DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
        const int edge = ScaleToDpi(3, dpi);
        InflateRect(&content, -edge, -edge);
        if (pressed) OffsetRect(&content, 1, 1);
    }

    const RECT arrow{content.right - ScaleToDpi(kArrowColumn, dpi), content.top, content.right, content.bottom};
    const COLORREF ink = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    DrawArrow(dc, arrow, ink, dpi);
    // An etched line between the swatch and the arrow.
    FillSolid(dc, {arrow.left - 2, content.top + 1, arrow.left - 1, content.bottom - 1}, GetSysColor(COLOR_BTNSHADOW));
    FillSolid(dc, {arrow.left - 1, content.top + 1, arrow.left, content.bottom - 1}, GetSysColor(COLOR_BTNHIGHLIGHT));

    const int inset = ScaleToDpi(kSwatchInset, dpi);
    RECT swatch{content.left + inset, content.top + inset, arrow.left - 2 - inset, content.bottom - inset};
    const COLORREF fill = enabled ? SwatchRgb(p.colour) : BlendColours(SwatchRgb(p.colour), GetSysColor(COLOR_BTNFACE));
    DrawSwatch(dc, swatch, fill, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    if (ShowsFocus(hwnd)) {
        RECT focus = content;
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        DrawFocusRect(dc, &focus);
    }
}

void TrackHot(HWND hwnd, Picker& p, bool hot) {
    if (p.hot == hot) return;
    p.hot = hot;
    if (hot) {
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&tme);
    }
    if (p.theme) InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT Picker::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = Hwnd();
    Picker* p = this;

    switch (msg) {
    case WM_CREATE:
        ReopenTheme(hwnd, *p);
        return 0;
    case WM_DESTROY:
        CloseDropDown(hwnd, *p);
        return 0;
    case WM_NCDESTROY:
        if (p->theme) CloseThemeData(p->theme);
        return 0;
    case WM_THEMECHANGED:
        ReopenTheme(hwnd, *p);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case CPM_SETCOLOUR:
        p->colour = COLORREF(wp);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case CPM_GETCOLOUR:
        return LRESULT(p->colour);
    case PPM_PALETTEDONE:
        OnPaletteDone(hwnd, *p, PaletteOutcome(wp), COLORREF(lp));
        return 0;
    case WM_SETFONT:
        p->font = HFONT(wp);
        if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return LRESULT(p->font);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsWindowEnabled(hwnd)) return 0;
        SetFocus(hwnd);
        if (p->palette) CloseDropDown(hwnd, *p);
        else OpenDropDown(hwnd, *p);
        return 0;
    case WM_MOUSEMOVE:
        TrackHot(hwnd, *p, true);
        return 0;
    case WM_MOUSELEAVE:
        TrackHot(hwnd, *p, false);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (p->palette) {
            SendMessageW(p->palette, msg, wp, lp);
            return 0;
        }
        if (OpensDropDown(msg, wp, lp)) {
            OpenDropDown(hwnd, *p);
            return 0;
        }
        break;
    case WM_GETDLGCODE: {
        // While open every key belongs to the palette; closed, a dialog keeps Enter for
        // its default button unless it is one of the keys that open the drop-down.
        if (p->palette) return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
        const MSG* m = reinterpret_cast<const MSG*>(lp);
        if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN) return DLGC_WANTMESSAGE;
        return 0;
    }
    case WM_SETFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        CloseDropDown(hwnd, *p);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_ENABLE:
        if (!wp) CloseDropDown(hwnd, *p);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_CANCELMODE:
        CloseDropDown(hwnd, *p);
        return 0;
    case WM_UPDATEUISTATE:
        InvalidateRect(hwnd, nullptr, FALSE);
        break;
    case WM_ERASEBKGND:
        return 1;
    }
    if (AnswerPaintRequest(hwnd, msg, wp, [&](HDC dc) { Paint(hwnd, *p, dc); })) return 0;
    return Default(msg, wp, lp);
}

}  // namespace

bool RegisterColourPickerClass(HINSTANCE instance) {
    return Picker::Register(instance) && RegisterColourPaletteClass(instance);
}

COLORREF GetPickerColour(HWND picker) { return COLORREF(SendMessageW(picker, CPM_GETCOLOUR, 0, 0)); }
void SetPickerColour(HWND picker, COLORREF colour) { SendMessageW(picker, CPM_SETCOLOUR, colour, 0); }

ColourDialog& SystemColourDialog() {
    static SystemChooseColour dialog;
    return dialog;
}

void SetPickerColourDialog(HWND picker, ColourDialog* dialog) {
    if (Picker* p = StateOf(picker)) p->dialog = dialog;
}

HWND GetPickerPalette(HWND picker) {
    const Picker* p = StateOf(picker);
    return p ? p->palette : nullptr;
}

}  // namespace tw::ui
