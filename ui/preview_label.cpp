#include "ui/preview_label.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <optional>

#include "cfg/font_size_text.h"
#include "ui/gdi_object.h"
#include "ui/layout_dpi.h"
#include "ui/paint_request.h"
#include "ui/preview_picture.h"

namespace tw::ui {
namespace {

// Decoded once when the class is registered, shared by every label, released at exit.
std::unique_ptr<PreviewPicture> gPicture;

struct LabelState {
    COLORREF colour = RGB(0, 0, 0);
    bool hasOwnLogFont = false;  // false until the first style change
    LOGFONTA logFont{};
    UniqueFont font;             // null: draw in the default GUI font
    int dpi = 96;                // the window's; points become pixels at it
    std::optional<int> points;   // the last size set, for a change of DPI
};

LabelState* StateOf(HWND label) {
    return reinterpret_cast<LabelState*>(GetWindowLongPtrW(label, GWLP_USERDATA));
}

// The public functions accept any window; only a preview label has a state to change.
LabelState* LabelStateOf(HWND hwnd) {
    wchar_t className[std::size(kPreviewLabelClass) + 1] = {};
    if (!hwnd || !GetClassNameW(hwnd, className, int(std::size(className)))) return nullptr;
    return std::wcscmp(className, kPreviewLabelClass) == 0 ? StateOf(hwnd) : nullptr;
}

HFONT DefaultGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

HFONT DrawingFont(const LabelState& state) { return state.font ? state.font.get() : DefaultGuiFont(); }

// One font write: the first starts from a copy of the default GUI font, then one member
// changes, the new font replaces the old one and the label is queued for a repaint.
template <class Change>
void ChangeFont(HWND label, LabelState& state, Change change) {
    if (!state.hasOwnLogFont) {
        GetObjectA(DefaultGuiFont(), sizeof(state.logFont), &state.logFont);
        state.hasOwnLogFont = true;
    }
    change(state.logFont);
    state.font.reset(CreateFontIndirectA(&state.logFont));  // null on failure: default GUI font
    InvalidateRect(label, nullptr, FALSE);
}

void SetFaceName(LOGFONTA& font, std::string_view ansiName) {
    const std::string face = PreviewFaceName(ansiName);
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::memcpy(font.lfFaceName, face.data(), face.size());  // at most 31 bytes, terminator kept
}

std::wstring WindowText(HWND hwnd) {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

// The picture tiled from the client's top-left corner, the text centred on one line over it.
void DrawContent(HWND hwnd, HDC dc, const RECT& client) {
    const LabelState* state = StateOf(hwnd);
    HBRUSH background = gPicture ? gPicture->TilingBrush(state ? state->dpi : 96) : nullptr;
    FillRect(dc, &client, background ? background : GetSysColorBrush(COLOR_BTNFACE));

    const COLORREF colour = state ? state->colour : RGB(0, 0, 0);
    HGDIOBJ oldFont = SelectObject(dc, state ? DrawingFont(*state) : DefaultGuiFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    std::wstring text = WindowText(hwnd);
    RECT box = client;
    DrawTextW(dc, text.c_str(), int(text.size()), &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

// Draws into an off-screen bitmap first so the background and the text reach the
// screen in one copy, without flicker.
void PaintBuffered(HWND hwnd, HDC target) {
    RECT client{};
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;

    HDC buffer = CreateCompatibleDC(target);
    UniqueBitmap surface(CreateCompatibleBitmap(target, width, height));
    if (!buffer || !surface) {
        if (buffer) DeleteDC(buffer);
        DrawContent(hwnd, target, client);
        return;
    }
    HGDIOBJ oldSurface = SelectObject(buffer, surface.get());
    DrawContent(hwnd, buffer, client);
    BitBlt(target, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, oldSurface);
    DeleteDC(buffer);
}

LRESULT CALLBACK LabelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE: {
            auto* state = new LabelState;
            state->dpi = LayoutDpi(hwnd);
            if (gPicture) gPicture->PrepareFor(state->dpi);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
            break;
        }
        case WM_NCDESTROY:
            delete StateOf(hwnd);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            break;
        case WM_DESTROY:
            if (LabelState* state = StateOf(hwnd)) state->font.reset();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers the whole client area
        case WM_PAINT:
        case WM_PRINTCLIENT:
            AnswerPaintRequest(hwnd, msg, wp, [hwnd](HDC dc) { PaintBuffered(hwnd, dc); });
            return 0;
        case WM_GETFONT: {
            const LabelState* state = StateOf(hwnd);
            return reinterpret_cast<LRESULT>(state ? DrawingFont(*state) : DefaultGuiFont());
        }
        case WM_SETFONT:
            return 0;  // the label's font follows its page's style only
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(hwnd, msg, wp, lp);
            InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

bool RegisterPreviewLabelClass(HINSTANCE instance) {
    if (!gPicture) gPicture = std::make_unique<PreviewPicture>(instance);
    WNDCLASSW wc{};
    wc.lpfnWndProc = LabelProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kPreviewLabelClass;
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void ApplyPreviewStyle(HWND label, const PreviewStyle& style) {
    LabelState* state = LabelStateOf(label);
    if (!state) return;
    ChangeFont(label, *state, [&](LOGFONTA& f) { f.lfWeight = style.bold ? FW_BOLD : FW_DONTCARE; });
    ChangeFont(label, *state, [&](LOGFONTA& f) { f.lfItalic = style.italic ? TRUE : FALSE; });
    state->colour = style.colour;
    InvalidateRect(label, nullptr, FALSE);
    ChangeFont(label, *state, [&](LOGFONTA& f) { SetFaceName(f, style.faceName); });
    state->points = ParseFontSizeText(style.sizeText);
    const int height = PreviewFontHeight(*state->points, state->dpi);
    ChangeFont(label, *state, [&](LOGFONTA& f) { f.lfHeight = height; });
}

void SetPreviewLabelDpi(HWND label, int dpi) {
    LabelState* state = LabelStateOf(label);
    if (!state || state->dpi == dpi) return;
    state->dpi = dpi;
    if (gPicture) gPicture->PrepareFor(dpi);
    if (state->points) {
        const int height = PreviewFontHeight(*state->points, dpi);
        ChangeFont(label, *state, [&](LOGFONTA& f) { f.lfHeight = height; });
    }
    InvalidateRect(label, nullptr, FALSE);
}

COLORREF GetPreviewTextColour(HWND label) {
    const LabelState* state = LabelStateOf(label);
    return state ? state->colour : RGB(0, 0, 0);
}

}  // namespace tw::ui
