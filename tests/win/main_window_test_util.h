#pragma once
// Helpers for tests of the shared main window: a page's preview font, preview updates
// counted as the fonts they build, and the user's ways of using the page controls.

#include <windows.h>

#include <array>
#include <string>

#include "platform/dc_scope.h"
#include "tests/win/import_route.h"
#include "tests/win/main_window_fixture.h"
#include "ui/widgets/colour_palette.h"
#include "ui/widgets/colour_picker.h"

namespace tw::test {

inline LOGFONTA PreviewFont(ui::MainWindow& w, int page) {
    LOGFONTA lf{};
    HFONT font = HFONT(SendMessageW(w.Control(PreviewLabelName(page)), WM_GETFONT, 0, 0));
    GetObjectA(font, sizeof(lf), &lf);
    return lf;
}

inline HFONT PreviewFontHandle(ui::MainWindow& w, int page) {
    return HFONT(SendMessageW(w.Control(PreviewLabelName(page)), WM_GETFONT, 0, 0));
}

inline int ScreenDpiY() { return GetDeviceCaps(WindowDc().get(), LOGPIXELSY); }

inline int HeightOfPoints(int points) { return -MulDiv(points, ScreenDpiY(), 72); }

// Counts preview updates while it lives: each update builds exactly four fonts (weight,
// italic, face, size) through CreateFontIndirectA, which nothing else in the program calls.
class PreviewUpdateCounter {
public:
    PreviewUpdateCounter() : route_("gdi32.dll", "CreateFontIndirectA", &Counted) {
        real_ = route_.Real<decltype(&CreateFontIndirectA)>();
        fonts_ = 0;
    }
    bool Active() const { return route_.Active(); }
    int Fonts() const { return fonts_; }
    int Updates() const { return fonts_ / 4; }

private:
    static HFONT WINAPI Counted(const LOGFONTA* lf) {
        ++fonts_;
        return real_(lf);
    }
    ImportRoute route_;
    static inline decltype(&CreateFontIndirectA) real_ = nullptr;
    static inline int fonts_ = 0;
};

// The font handles of all 21 previews, to see which pages an event restyled.
inline std::array<HFONT, kPageCount + 1> AllPreviewFonts(ui::MainWindow& w) {
    std::array<HFONT, kPageCount + 1> fonts{};
    for (int n = 1; n <= kPageCount; ++n) fonts[std::size_t(n)] = PreviewFontHandle(w, n);
    return fonts;
}

inline LPARAM PointParam(POINT pt) { return MAKELPARAM(WORD(SHORT(pt.x)), WORD(SHORT(pt.y))); }

// Opens a picker's palette with a click and clicks one of its swatches, as the user does.
inline void ChooseSwatch(HWND picker, int item) {
    SendMessageW(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 11));
    HWND palette = ui::GetPickerPalette(picker);
    if (!palette) return;
    POINT onPicker{40, 11};
    MapWindowPoints(picker, palette, &onPicker, 1);
    SendMessageW(palette, WM_LBUTTONUP, 0, PointParam(onPicker));
    const RECT r = ui::PaletteItemRect(palette, item);
    const LPARAM at = PointParam({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    SendMessageW(palette, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(palette, WM_LBUTTONUP, 0, at);
}

// Types characters into an edit box or a combo box's edit field.
inline void Type(HWND edit, const std::wstring& chars) {
    for (wchar_t c : chars) SendMessageW(edit, WM_CHAR, c, 1);
}

// Posts the key to the focused control (or the window) with the modifiers held, and
// handles the queue as the program's message loop does, the window's own keys first.
inline void PressKey(ui::MainWindow& window, UINT key, bool ctrl = false, bool shift = false) {
    std::array<BYTE, 256> saved{};
    GetKeyboardState(saved.data());
    std::array<BYTE, 256> held = saved;
    held[VK_CONTROL] = held[VK_LCONTROL] = ctrl ? 0x80 : 0;
    held[VK_SHIFT] = held[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(held.data());
    HWND target = GetFocus() ? GetFocus() : window.Hwnd();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, LPARAM(0xC0000001));
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (window.TranslateKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    SetKeyboardState(saved.data());
}

inline HWND ComboEdit(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

}  // namespace tw::test
