/*
 * Decides where a page's context menu opens and runs it. PageMenuPoint turns a WM_CONTEXTMENU
 * point into a screen position, or into nothing when the request is not for the shown page.
 * ChooseStyleSpread fills a popup from kSpreadItems and tracks it until the user chooses or
 * dismisses. It then maps the returned command id back to a StyleSpread. The menu exists only for
 * that call.
 */
#include "ui/main_window/page_context_menu.h"

#include <windowsx.h>

#include <array>

namespace tw::ui {
namespace {

struct SpreadItem {
    StyleSpread spread;
    const wchar_t* text;
};

// Item i gets command id i + 1, so the 0 that TrackPopupMenu returns on dismissal never matches an
// item.
constexpr std::array kSpreadItems = {
    SpreadItem{StyleSpread::FontName, L"字体名称用到所有页(&F)"},
    SpreadItem{StyleSpread::FontStyle, L"字体样式用到所有页(&S)"},
    SpreadItem{StyleSpread::AllSettings, L"全部设置用到所有页(&A)"},
};

// Sole owner of the popup menu while it is shown.
struct PopupMenu {
    // CreatePopupMenu returns null on failure, which ChooseStyleSpread checks before adding items.
    HMENU handle = CreatePopupMenu();
    ~PopupMenu() {
        if (handle) DestroyMenu(handle);
    }
    PopupMenu() = default;
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
};

// A null window is never within. IsChild also accepts deeper descendants, so a combo box's inner
// edit counts.
bool Within(HWND window, HWND ancestor) { return window && (window == ancestor || IsChild(ancestor, window)); }

}  // namespace

std::optional<POINT> PageMenuPoint(HWND pageGroup, HWND tab, LPARAM contextPoint) {
    // A hidden group box belongs to a page that is not shown, so it never opens the menu.
    if (!pageGroup || !IsWindowVisible(pageGroup)) return std::nullopt;
    if (contextPoint != -1) {
        const POINT at{GET_X_LPARAM(contextPoint), GET_Y_LPARAM(contextPoint)};
        RECT page;
        GetWindowRect(pageGroup, &page);
        if (!PtInRect(&page, at)) return std::nullopt;
        return at;
    }
    HWND focus = GetFocus();
    if (!Within(focus, pageGroup) && focus != tab) return std::nullopt;
    // As the shell does for the keyboard: at the focused control, just below its top edge.
    RECT control;
    // With the tab focused, the menu opens 4 pixels inside the group box's top-left corner.
    // Otherwise it opens halfway down the focused control: top 100 and bottom 120 give y = 110.
    GetWindowRect(focus == tab ? pageGroup : focus, &control);
    return POINT{control.left + 4, control.top + (focus == tab ? 4 : (control.bottom - control.top) / 2)};
}

std::optional<StyleSpread> ChooseStyleSpread(HWND owner, POINT screen) {
    PopupMenu menu;
    if (!menu.handle) return std::nullopt;
    for (std::size_t i = 0; i < kSpreadItems.size(); ++i)
        AppendMenuW(menu.handle, MF_STRING, UINT_PTR(i + 1), kSpreadItems[i].text);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting WM_COMMAND.
    // TPM_NONOTIFY keeps the menu's notifications from the owner.
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_NONOTIFY;
    const int chosen = int(TrackPopupMenu(menu.handle, flags, screen.x, screen.y, 0, owner, nullptr));
    // Dismissal returns 0, and any value outside 1 to 3 gives nothing.
    if (chosen < 1 || chosen > int(kSpreadItems.size())) return std::nullopt;
    return kSpreadItems[std::size_t(chosen - 1)].spread;
}

}  // namespace tw::ui
