/*
 * Implements the colour picker button: it paints its colour beside a drop-down arrow, opens the
 * palette on a click or an opening key, and reports an accepted colour to its parent with
 * WM_COMMAND. While the palette is open, the palette field holds its window, every key the picker
 * receives is forwarded to it, and the button is drawn pressed. The palette reports its ending
 * through PPM_PALETTEDONE. OnPaletteDone then closes it and either takes the swatch's colour or
 * runs the ColourDialog set for this picker, the system one by default. Losing the focus, being
 * disabled, cancel mode and destruction close the palette without a choice.
 */
#include "ui/widgets/colour_picker.h"

#include <commdlg.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <array>
#include <utility>

#include "platform/dpi.h"
#include "platform/unique_handle.h"
#include "ui/widgets/base_window.h"
#include "ui/widgets/colour_palette.h"
#include "ui/widgets/colour_swatch.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/widgets/paint_request.h"

namespace tw::ui {
namespace {

// Face layout in client pixels at 96 DPI: the arrow column on the right, the swatch filling the rest.
constexpr int kArrowColumn = 13;
// Gap between the content edge and the swatch, and between the swatch and the etched line.
constexpr int kSwatchInset = 2;

struct Picker : BaseWindow<Picker> {
    static constexpr const wchar_t* kClassName = kColourPickerClass;

    // Everything starts at its defaults; the theme is opened on WM_CREATE.
    explicit Picker(const CREATESTRUCTW&) {}
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    // Held as given; SwatchRgb is applied when drawing and when passing it to the dialog.
    COLORREF colour = 0;
    HWND palette = nullptr;
    // Set by WM_SETFONT and handed to the palette for its text; null there means the stock GUI
    // font.
    HFONT font = nullptr;
    UniqueTheme theme;               // reopened when the theme changes
    ColourDialog* dialog = nullptr;  // null: the system's
    // The mouse is over the button; only the themed drawing shows it.
    bool hot = false;

private:
    void ReopenTheme();
    void TakeChosenColour(COLORREF chosen);
    void OpenDropDown();
    void CloseDropDown();
    void OnPaletteDone(PaletteOutcome outcome, COLORREF chosen);
    void TrackHot(bool nowHot);
    void Paint(HDC target) const;
    // Keys and mouse messages; false for a key left to the default handling.
    bool OnKey(UINT msg, WPARAM key, LPARAM flags);
    LRESULT DialogCode(const MSG* key) const;
    void OnMouse(UINT msg);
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
        // The custom colours live in this object, so the user's changes in the dialog carry over
        // to the next call.
        cc.lpCustColors = customColours_.data();
        // Opens with the custom-colour part expanded, starting from rgbResult.
        cc.Flags = CC_FULLOPEN | CC_RGBINIT;
        // Cancelled or failed: nothing, so the picker keeps its colour and notifies nothing.
        if (!ChooseColorW(&cc)) return std::nullopt;
        return cc.rgbResult;
    }

private:
    std::array<COLORREF, 16> customColours_ = [] {
        std::array<COLORREF, 16> colours;
        // Sixteen custom colour slots, all white until the user sets them.
        colours.fill(RGB(255, 255, 255));
        return colours;
    }();
};

// A null result, when no visual style applies, makes Paint take the classic branch.
void Picker::ReopenTheme() { theme.reset(OpenThemeData(Hwnd(), L"BUTTON")); }

void NotifyChosen(HWND hwnd) {
    // Sent synchronously, so the parent can read the new colour with GetPickerColour while
    // handling it.
    SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), kPickerColourChosen), LPARAM(hwnd));
}

// Stores and redraws before notifying, so the parent sees the new colour; it notifies even when
// the colour has not changed.
void Picker::TakeChosenColour(COLORREF chosen) {
    colour = chosen;
    InvalidateRect(Hwnd(), nullptr, FALSE);
    NotifyChosen(Hwnd());
}

void Picker::OpenDropDown() {
    // Does nothing while already open or while disabled.
    if (palette || !IsWindowEnabled(Hwnd())) return;
    palette = OpenColourPalette(Hwnd(), colour, font);
    // Redrawn to show the pressed face while the palette is open.
    InvalidateRect(Hwnd(), nullptr, FALSE);
}

// Closes the drop-down without a choice; the palette's own ending comes as PPM_PALETTEDONE.
void Picker::CloseDropDown() {
    if (!palette) return;
    // The member is cleared before the palette is destroyed, so anything reached during its
    // destruction finds the drop-down closed; the palette sends no PPM_PALETTEDONE for this.
    CloseColourPalette(std::exchange(palette, nullptr));
    InvalidateRect(Hwnd(), nullptr, FALSE);
}

void Picker::OnPaletteDone(PaletteOutcome outcome, COLORREF chosen) {
    // An ending that arrives after the drop-down was already closed is ignored.
    if (!palette) return;
    // Closed before acting on the outcome, so the palette is gone before the parent is notified or
    // the dialog runs.
    CloseDropDown();
    switch (outcome) {
        case PaletteOutcome::Cancelled: return;
        case PaletteOutcome::SwatchChosen: TakeChosenColour(chosen); return;
        case PaletteOutcome::MoreColoursChosen: {
            // The dialog runs a message loop of its own: the picker can be destroyed meanwhile,
            // and then this object with it, so only its window is looked at afterwards.
            HWND hwnd = Hwnd();
            ColourDialog& chooser = dialog ? *dialog : SystemColourDialog();
            // The dialog is owned by the top-level window and starts at the current colour.
            std::optional<COLORREF> result = chooser.Choose(GetAncestor(hwnd, GA_ROOT), SwatchRgb(colour));
            if (!result || !IsWindow(hwnd)) return;
            // StateOf confirms the window is still a picker before its state is touched.
            if (Picker* self = StateOf(hwnd)) self->TakeChosenColour(*result);
            return;
        }
    }
}

bool OpensDropDown(UINT msg, WPARAM key, LPARAM flags) {
    // With Alt held, only Down and Up open it.
    if (msg == WM_SYSKEYDOWN) return key == VK_DOWN || key == VK_UP;
    const bool repeat = (flags & (1 << 30)) != 0;
    // F4 opens even on auto-repeat; Space and Enter only on their first press.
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
    // Drawn only with the focus, and only when the window's UI state does not hide focus cues.
    return GetFocus() == hwnd && !(SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

void Picker::Paint(HDC target) const {
    HWND hwnd = Hwnd();
    RECT client;
    GetClientRect(hwnd, &client);
    BufferedCanvas canvas(target, client);
    HDC dc = canvas.Dc();

    const int dpi = LayoutDpi(hwnd);
    const bool enabled = IsWindowEnabled(hwnd);
    // An open drop-down is drawn as the pressed state.
    const bool pressed = palette != nullptr;
    RECT content = client;
    if (theme) {
        // Disabled takes precedence over pressed, and pressed over hot.
        const int state = !enabled ? PBS_DISABLED : pressed ? PBS_PRESSED : hot ? PBS_HOT : PBS_NORMAL;
        // The parent's background is drawn first, because themed button edges can be partly
        // transparent.
        DrawThemeParentBackground(hwnd, dc, &client);
        DrawThemeBackground(theme.get(), dc, BP_PUSHBUTTON, state, &client, nullptr);
        // content becomes the area inside the themed frame, where the arrow and the swatch go.
        GetThemeBackgroundContentRect(theme.get(), dc, BP_PUSHBUTTON, state, &client, &content);
    } else {
        FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
        RECT frame = client;
        DrawFrameControl(dc, &frame, DFC_BUTTON,
                         DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
        const int edge = ScaleToDpi(3, dpi);
        // The classic frame is taken as 3 pixels at 96 DPI, and pressed content shifts one pixel
        // down and right like a pushed button.
        InflateRect(&content, -edge, -edge);
        if (pressed) OffsetRect(&content, 1, 1);
    }

    // The arrow column sits at the right edge of the content, 13 pixels wide at 96 DPI.
    const RECT arrow{content.right - ScaleToDpi(kArrowColumn, dpi), content.top, content.right, content.bottom};
    const COLORREF ink = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    DrawArrow(dc, arrow, ink, dpi);
    // An etched line between the swatch and the arrow.
    FillSolid(dc, {arrow.left - 2, content.top + 1, arrow.left - 1, content.bottom - 1}, GetSysColor(COLOR_BTNSHADOW));
    FillSolid(dc, {arrow.left - 1, content.top + 1, arrow.left, content.bottom - 1}, GetSysColor(COLOR_BTNHIGHLIGHT));

    const int inset = ScaleToDpi(kSwatchInset, dpi);
    // The swatch ends to the left of the two-pixel etched line, with the same inset on every side.
    RECT swatch{content.left + inset, content.top + inset, arrow.left - 2 - inset, content.bottom - inset};
    // Disabled, the colour is blended with the button face to look faded.
    const COLORREF fill = enabled ? SwatchRgb(colour) : BlendColours(SwatchRgb(colour), GetSysColor(COLOR_BTNFACE));
    DrawSwatch(dc, swatch, fill, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    if (ShowsFocus(hwnd)) {
        RECT focus = content;
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        DrawFocusRect(dc, &focus);
    }
}

void Picker::TrackHot(bool nowHot) {
    if (hot == nowHot) return;
    hot = nowHot;
    if (hot) {
        // Asks for a WM_MOUSELEAVE, which clears the hot state; the request is made again each
        // time the button becomes hot, because the system ends tracking after sending it.
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, Hwnd(), 0};
        TrackMouseEvent(&tme);
    }
    // Only the themed face looks different when hot.
    if (theme) InvalidateRect(Hwnd(), nullptr, FALSE);
}

// While open every key belongs to the palette; closed, a dialog keeps Enter for its default
// button unless it is one of the keys that open the drop-down.
LRESULT Picker::DialogCode(const MSG* key) const {
    // While open the picker asks for every key, so Tab, Esc, Enter and the arrows reach the
    // palette instead of the dialog's navigation.
    if (palette) return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    // lParam may be null; while closed only Enter is taken, so it can open the drop-down.
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) return DLGC_WANTMESSAGE;
    return 0;
}

// While open every key goes to the palette; closed, only the keys that open it count.
bool Picker::OnKey(UINT msg, WPARAM key, LPARAM flags) {
    if (palette) {
        // Forwarded synchronously with the original message and flags, so the palette sees Alt and
        // auto-repeat the same way.
        SendMessageW(palette, msg, key, flags);
        return true;
    }
    // Other keys go to the default handling.
    if (!OpensDropDown(msg, key, flags)) return false;
    OpenDropDown();
    return true;
}

void Picker::OnMouse(UINT msg) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (!IsWindowEnabled(Hwnd())) return;
            // Takes the focus, so keys reach the picker and losing the focus later closes the
            // drop-down.
            SetFocus(Hwnd());
            if (palette) CloseDropDown();
            else
                OpenDropDown();
            return;
        case WM_MOUSEMOVE: TrackHot(true); return;
        case WM_MOUSELEAVE: TrackHot(false); return;
    }
}

LRESULT Picker::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = Hwnd();
    switch (msg) {
        // The theme needs the window handle, so it is opened here rather than in the constructor.
        case WM_CREATE: ReopenTheme(); return 0;
        // An open palette goes with its picker, without a choice.
        case WM_DESTROY: CloseDropDown(); return 0;
        case WM_THEMECHANGED:
            ReopenTheme();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case CPM_SETCOLOUR:
            colour = COLORREF(wp);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case CPM_GETCOLOUR: return LRESULT(colour);
        // lParam carries a colour only for SwatchChosen.
        case PPM_PALETTEDONE: OnPaletteDone(PaletteOutcome(wp), COLORREF(lp)); return 0;
        case WM_SETFONT:
            font = HFONT(wp);
            // LOWORD(lParam) is the redraw flag of WM_SETFONT; the picker never deletes the font.
            if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETFONT: return LRESULT(font);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_MOUSELEAVE: OnMouse(msg); return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (OnKey(msg, wp, lp)) return 0;
            // Keys the picker does not use fall through to the paint check and the default
            // handling.
            break;
        case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lp));
        case WM_SETFOCUS: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_KILLFOCUS:
            // The palette never takes activation, so losing the focus means the user went
            // elsewhere.
            CloseDropDown();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_ENABLE:
            // Disabling closes an open drop-down; enabling and disabling both redraw the face.
            if (!wp) CloseDropDown();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_CANCELMODE: CloseDropDown(); return 0;
        // Redraws for a change in focus-cue visibility, then lets the default handling record the
        // new state.
        case WM_UPDATEUISTATE: InvalidateRect(hwnd, nullptr, FALSE); break;
        case WM_ERASEBKGND: return 1;
    }
    if (AnswerPaintRequest(hwnd, msg, wp, [&](HDC dc) { Paint(dc); })) return 0;
    return Default(msg, wp, lp);
}

}  // namespace

bool RegisterColourPickerClass(HINSTANCE instance) {
    // The palette class is registered only when the picker class succeeds, and both must succeed.
    return Picker::Register(instance) && RegisterColourPaletteClass(instance);
}

COLORREF GetPickerColour(HWND picker) { return COLORREF(SendMessageW(picker, CPM_GETCOLOUR, 0, 0)); }
void SetPickerColour(HWND picker, COLORREF colour) { SendMessageW(picker, CPM_SETCOLOUR, colour, 0); }

ColourDialog& SystemColourDialog() {
    // One instance for the whole run, so its custom colours are shared by every picker.
    static SystemChooseColour dialog;
    return dialog;
}

void SetPickerColourDialog(HWND picker, ColourDialog* dialog) {
    // Stored as given; null makes OnPaletteDone fall back to the system dialog, and a handle that
    // is not a picker is ignored.
    if (Picker* p = StateOf(picker)) p->dialog = dialog;
}

HWND GetPickerPalette(HWND picker) {
    const Picker* p = StateOf(picker);
    return p ? p->palette : nullptr;
}

}  // namespace tw::ui
