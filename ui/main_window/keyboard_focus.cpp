/*
 * Works out keyboard focus over the directory's controls. TabOrder lists a page's focusable
 * controls in visiting order, and NextInTabOrder steps through that list from wherever the focus
 * is. PageStepOf and SteppedPage turn Ctrl key combinations into a wrapped page number.
 */
#include "ui/main_window/keyboard_focus.h"

#include <algorithm>

#include "scheme/float_text_page.h"

namespace tw::ui {
namespace {

bool TakesTabFocus(HWND hwnd) {
    return hwnd && (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// GetKeyState sets the high bit while the key is held down.
bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

std::vector<HWND> TabOrder(const ControlDirectory& controls, int page) {
    std::vector<HWND> order;
    if (TakesTabFocus(controls.Tab())) order.push_back(controls.Tab());
    // The page's controls, then the bottom row; pages are built later than the bottom row,
    // so the order in which controls were made says nothing here.
    controls.ForEach([&](HWND hwnd, const ControlSpec& def) {
        if (def.parent == ParentKind::PageGroup && def.page == page && TakesTabFocus(hwnd)) order.push_back(hwnd);
    });
    controls.ForEach([&](HWND hwnd, const ControlSpec& def) {
        const bool bottomRow = def.parent == ParentKind::Window && def.kind != ControlKind::Tab;
        if (bottomRow && TakesTabFocus(hwnd)) order.push_back(hwnd);
    });
    return order;
}

HWND NextInTabOrder(const std::vector<HWND>& order, HWND from, bool backwards) {
    if (order.empty()) return nullptr;
    auto at = order.end();
    // Walks up the parents until a listed control is found, so focus in a combo box's edit field
    // counts as being on the combo box itself.
    for (HWND hwnd = from; hwnd && at == order.end(); hwnd = GetParent(hwnd))
        at = std::find(order.begin(), order.end(), hwnd);
    if (at == order.end()) return backwards ? order.back() : order.front();
    const auto index = std::size_t(at - order.begin());
    const std::size_t count = order.size();
    // Adding count before subtracting keeps the unsigned index from going below zero: index 0 of 5
    // steps back to (0 + 5 - 1) % 5 = 4.
    return order[backwards ? (index + count - 1) % count : (index + 1) % count];
}

HWND FirstControlOfPage(const ControlDirectory& controls, int page) {
    HWND first = nullptr;
    controls.ForEach([&](HWND hwnd, const ControlSpec& def) {
        if (!first && def.parent == ParentKind::PageGroup && def.page == page && TakesTabFocus(hwnd)) first = hwnd;
    });
    return first;
}

int PageStepOf(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !Down(VK_CONTROL) || Down(VK_MENU)) return 0;
    switch (msg.wParam) {
        case VK_TAB: return Down(VK_SHIFT) ? -1 : 1;
        case VK_NEXT: return 1;
        case VK_PRIOR: return -1;
        default: return 0;
    }
}

// Works on 0-based numbers so that negative steps wrap. For example, with kPageCount 4, page 1 and
// step -1: (0 - 1) % 4 is -1, adding 4 and taking % 4 gives 3, so the result is page 4.
int SteppedPage(int page, int step) { return ((page - 1 + step) % kPageCount + kPageCount) % kPageCount + 1; }

}  // namespace tw::ui
