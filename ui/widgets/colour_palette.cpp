/*
 * Runs the drop-down palette of a colour picker: a borderless popup with a grid of swatches and
 * one text item below the grid. OpenColourPalette sizes a Geometry for the picker's DPI and hands
 * a PaletteSetup to the window through CreateWindowExW. It then places the window, shows it
 * without activation and takes the mouse capture. Keys forwarded by the picker and captured mouse
 * messages move the hot item through SetHot and choose through Choose. Every ending goes through
 * Finish, which sends PPM_PALETTEDONE to the picker at most once, guarded by the closing flag that
 * CloseColourPalette also sets.
 */
#include "ui/widgets/colour_palette.h"

#include <algorithm>
#include <array>

#include "platform/dc_scope.h"
#include "platform/dpi.h"
#include "platform/work_area.h"
#include "ui/widgets/base_window.h"
#include "ui/widgets/colour_swatch.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/widgets/paint_request.h"

namespace tw::ui {
namespace {

// Columns run grey, red, orange, yellow, green, cyan, blue, magenta; rows run from
// pale through the pure colour (middle row) to dark.
constexpr std::array<COLORREF, kPaletteSwatchCount> kColours = {
    RGB(255, 255, 255), RGB(255, 192, 192), RGB(255, 224, 192), RGB(255, 255, 192), RGB(192, 255, 192),
    RGB(192, 255, 255), RGB(192, 192, 255), RGB(255, 192, 255), RGB(192, 192, 192), RGB(255, 128, 128),
    RGB(255, 192, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(128, 255, 255), RGB(128, 128, 255),
    RGB(255, 128, 255), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 128, 0),   RGB(255, 255, 0),
    RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(64, 64, 64),
    RGB(192, 0, 0),     RGB(192, 96, 0),    RGB(192, 192, 0),   RGB(0, 192, 0),     RGB(0, 192, 192),
    RGB(0, 0, 192),     RGB(192, 0, 192),   RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(128, 64, 0),
    RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 0, 128),
};

// Geometry in client pixels at 96 DPI. A cell holds a swatch inside a ring that shows the
// current colour or the hot item.
constexpr int kBorder = 1;
// Gap between the one-pixel border and the grid on the left and top, and again on the right and at
// the bottom.
constexpr int kPadding = 4;
constexpr int kCell = 18;
constexpr int kRing = 2;
// Lowest height of the item below the grid; MoreItemHeight raises it to fit the font.
constexpr int kMinMoreHeight = 22;

// The geometry at the picker's DPI; the one-pixel lines stay one pixel.
struct Geometry {
    // All positions are client coordinates measured from the window's top-left corner, border
    // included; gridWidth and gridHeight are whole cells with no gaps between them.
    int cell, ring, gridLeft, gridTop, gridWidth, gridHeight, separatorTop, moreTop, minMoreHeight, padding,
        clientWidth;

    // At 96 DPI, taking the constants as they stand: cell 18, gridLeft = gridTop = 1 + 4 = 5, grid
    // 144 by 90, separatorTop 5 + 90 + 3 = 98, moreTop 98 + 1 + 3 = 102, clientWidth 5 + 144 + 4 +
    // 1 = 154.
    explicit Geometry(int dpi = kBaseDpi)
        : cell(ScaleToDpi(kCell, dpi)),
          ring(ScaleToDpi(kRing, dpi)),
          gridLeft(kBorder + ScaleToDpi(kPadding, dpi)),
          gridTop(gridLeft),
          gridWidth(kPaletteColumns * cell),
          gridHeight(kPaletteRows * cell),
          separatorTop(gridTop + gridHeight + ScaleToDpi(3, dpi)),
          moreTop(separatorTop + 1 + ScaleToDpi(3, dpi)),
          minMoreHeight(ScaleToDpi(kMinMoreHeight, dpi)),
          padding(ScaleToDpi(kPadding, dpi)),
          clientWidth(gridLeft + gridWidth + padding + kBorder) {}

    // The height adds the item below the grid, which depends on the font and so is passed in, then
    // padding and border: at 96 DPI with 22 it is 102 + 22 + 4 + 1 = 129.
    SIZE ClientSize(int moreHeight) const { return {clientWidth, moreTop + moreHeight + padding + kBorder}; }
};

// What the palette starts with; the window makes its state from it when it is created.
struct PaletteSetup {
    Geometry g;
    HWND picker = nullptr;
    HFONT font = nullptr;
    int current = kNoPaletteItem;
    int column = 0;
    int moreHeight = kMinMoreHeight;
    // Screen coordinates here; OpenColourPalette converts the palette's copy to client coordinates
    // once the window exists.
    POINT lastMouse{};
};

struct Palette : BaseWindow<Palette> {
    static constexpr const wchar_t* kClassName = kColourPaletteClass;
    // CS_SAVEBITS lets the system restore what the popup covered without repainting the windows
    // beneath it.
    static void DescribeClass(WNDCLASSEXW& wc) { wc.style = CS_DROPSHADOW | CS_SAVEBITS; }

    explicit Palette(const CREATESTRUCTW& create) {
        // lpCreateParams is the PaletteSetup that OpenColourPalette passes to CreateWindowExW; it
        // is a local there, so every field is copied out here.
        const auto& setup = *static_cast<const PaletteSetup*>(create.lpCreateParams);
        g = setup.g;
        picker = setup.picker;
        font = setup.font;
        // The hot item starts on the current swatch so arrow keys move from the picker's colour;
        // with no matching swatch both are kNoPaletteItem.
        current = hot = setup.current;
        column = setup.column;
        moreHeight = setup.moreHeight;
        lastMouse = setup.lastMouse;
    }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    Geometry g;
    HWND picker = nullptr;
    HFONT font = nullptr;
    int current = kNoPaletteItem;  // the swatch of the picker's colour
    // The item under the mouse or the keyboard, drawn with the highlight ring; kNoPaletteItem when
    // neither points at one.
    int hot = kNoPaletteItem;
    int column = 0;  // the column to return to when leaving the item below the grid
    int moreHeight = kMinMoreHeight;
    bool armed = false;  // a press began inside the palette: its release may choose
    // Set once the palette is ending, so Finish sends nothing again while it is torn down.
    bool closing = false;
    // Last mouse position seen, in client coordinates, to tell real moves from repeated ones.
    POINT lastMouse{};
};

// The state of a palette window, or nullptr for any other window.
Palette* StateOf(HWND hwnd) { return Palette::From(hwnd); }

// Items run row by row: item 10 is row 1, column 2, so at 96 DPI its cell spans x 41 to 59 and y
// 23 to 41.
RECT CellRect(const Geometry& g, int index) {
    const int left = g.gridLeft + (index % kPaletteColumns) * g.cell;
    const int top = g.gridTop + (index / kPaletteColumns) * g.cell;
    return {left, top, left + g.cell, top + g.cell};
}

RECT MoreRect(const Palette& p) {
    // Spans the grid's width; its height comes from the font rather than from the Geometry.
    return {p.g.gridLeft, p.g.moreTop, p.g.gridLeft + p.g.gridWidth, p.g.moreTop + p.moreHeight};
}

// Any other value, kNoPaletteItem included, gives an empty rectangle.
RECT ItemRect(const Palette& p, int item) {
    if (item >= 0 && item < kPaletteSwatchCount) return CellRect(p.g, item);
    if (item == kMoreColoursItem) return MoreRect(p);
    return {};
}

int ItemAt(const Palette& p, POINT pt) {
    const Geometry& g = p.g;
    const RECT grid{g.gridLeft, g.gridTop, g.gridLeft + g.gridWidth, g.gridTop + g.gridHeight};
    // PtInRect leaves out the right and bottom edges, so the index stays below
    // kPaletteSwatchCount; at 96 DPI the point (50, 30) is row (30 - 5) / 18 = 1, column (50 - 5)
    // / 18 = 2, item 1 * 8 + 2 = 10.
    if (PtInRect(&grid, pt)) return (pt.y - g.gridTop) / g.cell * kPaletteColumns + (pt.x - g.gridLeft) / g.cell;
    const RECT more = MoreRect(p);
    if (PtInRect(&more, pt)) return kMoreColoursItem;
    // Points in the padding, around the separator or outside the client area point at nothing.
    return kNoPaletteItem;
}

int SwatchOf(COLORREF colour) {
    // Compares the colour after SwatchRgb against the table and takes the first match; a colour
    // outside the table marks no swatch.
    auto found = std::find(kColours.begin(), kColours.end(), SwatchRgb(colour));
    return found == kColours.end() ? kNoPaletteItem : int(found - kColours.begin());
}

void SetHot(HWND hwnd, Palette& p, int item) {
    // The same item again needs no redraw, which keeps mouse moves within one cell from
    // repainting.
    if (item == p.hot) return;
    if (p.hot != kNoPaletteItem) {
        RECT old = ItemRect(p, p.hot);
        // Only the old and new items' rectangles are invalidated, without erasing, so the rest of
        // the palette is not redrawn.
        InvalidateRect(hwnd, &old, FALSE);
    }
    p.hot = item;
    // Remembers the column of any swatch made hot by mouse or key; Step uses it to return up from
    // the item below the grid.
    if (item >= 0 && item < kPaletteSwatchCount) p.column = item % kPaletteColumns;
    if (item != kNoPaletteItem) {
        RECT now = ItemRect(p, item);
        InvalidateRect(hwnd, &now, FALSE);
    }
}

// The item an arrow key leads to: along the rows of the grid, down from the last row
// onto the item below it and back up to the column it came from.
int Step(const Palette& p, UINT key) {
    const int hot = p.hot;
    // With nothing hot, Up starts at the item below the grid and every other arrow at the first
    // swatch.
    if (hot == kNoPaletteItem) return key == VK_UP ? kMoreColoursItem : 0;
    if (hot == kMoreColoursItem) {
        // From the item below the grid only Up moves, back to the remembered column of the last
        // row: column 3 gives 4 * 8 + 3 = 35.
        return key == VK_UP ? (kPaletteRows - 1) * kPaletteColumns + p.column : hot;
    }
    switch (key) {
        // Left and Right walk the swatches in index order, wrapping into the neighbouring row and
        // stopping at the first and last swatch: Right from 7 gives 8.
        case VK_LEFT: return std::max(hot - 1, 0);
        case VK_RIGHT: return std::min(hot + 1, kPaletteSwatchCount - 1);
        case VK_UP: return hot >= kPaletteColumns ? hot - kPaletteColumns : hot;
        // Down from the last row, for example 36 + 8 = 44, leaves the grid for the item below it;
        // Up from the first row stays put.
        case VK_DOWN: return hot + kPaletteColumns < kPaletteSwatchCount ? hot + kPaletteColumns : kMoreColoursItem;
    }
    return hot;
}

// Ends the palette: the picker destroys it while handling the message, so nothing
// of the palette may be touched after the send.
void Finish(HWND hwnd, PaletteOutcome outcome, COLORREF colour = 0) {
    Palette* p = StateOf(hwnd);
    // A window that is not a palette, or a palette already ending, sends nothing.
    if (!p || p->closing) return;
    // Set before the send, so messages that arrive while the picker handles it, such as the
    // capture change when the palette is destroyed, cannot end it a second time.
    p->closing = true;
    // Copied out first, because the palette's state may be gone once SendMessageW returns.
    HWND picker = p->picker;
    SendMessageW(picker, PPM_PALETTEDONE, WPARAM(outcome), LPARAM(colour));
    // Destroys the window only when StateOf still finds the same state, so a palette the picker
    // already destroyed is not destroyed again.
    if (StateOf(hwnd) == p) DestroyWindow(hwnd);
}

void Choose(HWND hwnd, int item) {
    // Any other item, kNoPaletteItem included, chooses nothing and leaves the palette open.
    if (item >= 0 && item < kPaletteSwatchCount) Finish(hwnd, PaletteOutcome::SwatchChosen, kColours[item]);
    else if (item == kMoreColoursItem)
        Finish(hwnd, PaletteOutcome::MoreColoursChosen);
}

void OnKey(HWND hwnd, Palette& p, UINT msg, WPARAM key, LPARAM flags) {
    const bool alt = msg == WM_SYSKEYDOWN;
    // Bit 30 of the key flags is set when the key was already down, that is, on auto-repeat.
    const bool repeat = (flags & (1 << 30)) != 0;
    switch (key) {
        case VK_ESCAPE:
        case VK_F4:
        // Esc, F4 and Tab end the palette without a choice; F4 is also one of the picker's opening
        // keys, so it toggles.
        case VK_TAB: Finish(hwnd, PaletteOutcome::Cancelled); return;
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
            // Alt+Up and Alt+Down close it, matching the Alt keys that open it; plain arrows move
            // the hot item, and Alt+Left or Alt+Right do nothing.
            if (alt && (key == VK_UP || key == VK_DOWN)) Finish(hwnd, PaletteOutcome::Cancelled);
            else if (!alt)
                SetHot(hwnd, p, Step(p, UINT(key)));
            return;
        case VK_RETURN:
        case VK_SPACE:
            // A held key that opened the palette must not also choose from it.
            if (!repeat && !alt) Choose(hwnd, p.hot);
            return;
    }
}

void OnMouse(HWND hwnd, Palette& p, UINT msg, WPARAM buttons, POINT pt) {
    RECT client;
    GetClientRect(hwnd, &client);
    // Under capture, mouse messages arrive for points outside the window too; this decides between
    // acting and cancelling.
    const bool inside = PtInRect(&client, pt) != FALSE;
    switch (msg) {
        case WM_MOUSEMOVE:
            // A window appearing under a resting mouse gets a move without any movement;
            // it must not take the keyboard's item away.
            if (pt.x == p.lastMouse.x && pt.y == p.lastMouse.y) return;
            p.lastMouse = pt;
            // The hot item follows the mouse, to kNoPaletteItem over the gaps as well, which
            // removes the highlight.
            SetHot(hwnd, p, ItemAt(p, pt));
            // Pressing on the picker and dragging onto an item chooses it on release, as in a menu.
            if ((buttons & MK_LBUTTON) && p.hot != kNoPaletteItem) p.armed = true;
            return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A press outside the palette, on any other window, ends it as cancelled; a press
            // inside arms the release.
            if (!inside) return Finish(hwnd, PaletteOutcome::Cancelled);
            p.armed = true;
            SetHot(hwnd, p, ItemAt(p, pt));
            return;
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Other buttons cancel only when pressed outside; inside they do nothing.
            if (!inside) Finish(hwnd, PaletteOutcome::Cancelled);
            return;
        case WM_LBUTTONUP:
            // The release of the press that opened the palette chooses nothing.
            if (p.armed) Choose(hwnd, ItemAt(p, pt));
            return;
    }
}

void Paint(HWND hwnd, const Palette& p, HDC target) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The whole client area is painted into the canvas's DC on every paint.
    BufferedCanvas canvas(target, client);
    HDC dc = canvas.Dc();

    FillSolid(dc, client, GetSysColor(COLOR_WINDOW));
    FrameSolid(dc, client, GetSysColor(COLOR_BTNSHADOW));

    const COLORREF swatchFrame = GetSysColor(COLOR_BTNSHADOW);
    for (int i = 0; i < kPaletteSwatchCount; ++i) {
        const RECT cell = CellRect(p.g, i);
        // The hot ring takes precedence over the current mark on the same cell; the current mark
        // is a one-pixel frame on the cell's outer edge.
        if (i == p.hot) FrameSolid(dc, cell, GetSysColor(COLOR_HIGHLIGHT), p.g.ring);
        else if (i == p.current)
            FrameSolid(dc, cell, GetSysColor(COLOR_WINDOWTEXT), 1);
        RECT swatch = cell;
        // The swatch sits inside the ring's width, so neither frame covers the colour.
        InflateRect(&swatch, -p.g.ring, -p.g.ring);
        DrawSwatch(dc, swatch, kColours[i], swatchFrame);
    }

    const RECT separator{p.g.gridLeft, p.g.separatorTop, p.g.gridLeft + p.g.gridWidth, p.g.separatorTop + 1};
    // A one-pixel line at every DPI, like the outer frame.
    FillSolid(dc, separator, GetSysColor(COLOR_BTNSHADOW));

    RECT more = MoreRect(p);
    const bool hot = p.hot == kMoreColoursItem;
    FillSolid(dc, more, GetSysColor(hot ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    FrameSolid(dc, more, GetSysColor(hot ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));
    const SelectedObject selected(dc, p.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    // One line centred both ways in the item; DT_NOPREFIX keeps an ampersand from being drawn as a
    // mnemonic underline.
    DrawTextW(dc, kMoreColoursText, -1, &more, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT Palette::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = Hwnd();
    switch (msg) {
        // Clicking the palette never activates it, so the picker keeps the focus and keeps
        // forwarding keys.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: OnKey(hwnd, *this, msg, wp, lp); return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        // Coordinates are signed 16-bit values; the casts keep points left of or above the window
        // negative under capture.
        case WM_MBUTTONDOWN: OnMouse(hwnd, *this, msg, wp, POINT{short(LOWORD(lp)), short(HIWORD(lp))}); return 0;
        case WM_CAPTURECHANGED:
            // lParam names the window gaining the capture; losing it to any other window, or to
            // none, cancels.
            if (HWND(lp) != hwnd) Finish(hwnd, PaletteOutcome::Cancelled);
            return 0;
        case WM_ACTIVATEAPP:
            // wParam is false when the application is being deactivated, for example by switching
            // to another program.
            if (!wp) Finish(hwnd, PaletteOutcome::Cancelled);
            return 0;
        case WM_CANCELMODE: Finish(hwnd, PaletteOutcome::Cancelled); return 0;
        // Paint covers the whole client area, so an erase first would only flicker.
        case WM_ERASEBKGND: return 1;
    }
    // Anything else is offered to AnswerPaintRequest with Paint as the drawing step, then to the
    // default handling.
    if (AnswerPaintRequest(hwnd, msg, wp, [&](HDC dc) { Paint(hwnd, *this, dc); })) return 0;
    return Default(msg, wp, lp);
}

int MoreItemHeight(HFONT font, const Geometry& g, int dpi) {
    const WindowDc screen;
    const SelectedObject selected(screen.get(), font);
    TEXTMETRICW tm{};
    GetTextMetricsW(screen.get(), &tm);
    // One line of the font plus 8 pixels at 96 DPI, never below the minimum: a 16-pixel font gives
    // max(22, 16 + 8) = 24.
    return std::max(g.minMoreHeight, int(tm.tmHeight) + ScaleToDpi(8, dpi));
}

}  // namespace

// The table in item order, so an item from PaletteHotItem indexes it directly when it is a swatch.
std::span<const COLORREF, kPaletteSwatchCount> PaletteColours() { return kColours; }

bool RegisterColourPaletteClass(HINSTANCE instance) { return Palette::Register(instance); }

// Returns nullptr when the window cannot be created; the setup only has to live through
// CreateWindowExW, where the Palette constructor copies it.
HWND OpenColourPalette(HWND picker, COLORREF current, HFONT font) {
    PaletteSetup setup;
    const int dpi = LayoutDpi(picker);
    setup.g = Geometry(dpi);
    setup.picker = picker;
    // With no font the stock GUI font is used, both for the text and for measuring the item's
    // height.
    setup.font = font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    setup.current = SwatchOf(current);
    // Starts the remembered column on the current swatch, so Up from the item below the grid
    // returns to it.
    if (setup.current != kNoPaletteItem) setup.column = setup.current % kPaletteColumns;
    setup.moreHeight = MoreItemHeight(setup.font, setup.g, dpi);
    // Captured now, in screen coordinates, so the first move message at an unchanged position can
    // be ignored.
    GetCursorPos(&setup.lastMouse);

    const SIZE size = setup.g.ClientSize(setup.moreHeight);
    RECT anchor;
    GetWindowRect(picker, &anchor);
    const POINT at = PlacePalette(anchor, size, WorkAreaOf(MonitorFromWindow(picker, MONITOR_DEFAULTTONEAREST)));

    // Owned by the picker's top-level window, so it stays above that window.
    HWND owner = GetAncestor(picker, GA_ROOT);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, kColourPaletteClass, L"", WS_POPUP, at.x, at.y, size.cx, size.cy,
                                owner, nullptr, HINSTANCE(GetWindowLongPtrW(picker, GWLP_HINSTANCE)), &setup);
    // A failed creation leaves hwnd null, which StateOf turns into nullptr.
    Palette* p = StateOf(hwnd);
    if (!p) return nullptr;
    // Converted only now, because the window's position decides its client coordinates.
    ScreenToClient(hwnd, &p->lastMouse);
    // Shown without activation to keep the picker focused; the capture is taken last, so mouse
    // messages from anywhere reach the shown palette.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetCapture(hwnd);
    return hwnd;
}

void CloseColourPalette(HWND palette) {
    // Marking it closing first means the capture loss during destruction sends no PPM_PALETTEDONE;
    // a handle that is not a palette is left alone.
    if (Palette* p = StateOf(palette)) p->closing = true;
    else
        return;
    DestroyWindow(palette);
}

POINT PlacePalette(const RECT& anchor, SIZE size, const RECT& workArea) {
    POINT at{anchor.left, anchor.bottom};
    // Moves above the anchor only when below overflows and above fits; otherwise it stays below.
    // Anchor top 700, bottom 722, height 129, work area 0 to 768: 722 + 129 = 851 > 768 and 700 -
    // 129 = 571 >= 0, so y = 571.
    if (at.y + size.cy > workArea.bottom && anchor.top - size.cy >= workArea.top) at.y = anchor.top - size.cy;
    at.x = std::min<LONG>(at.x, workArea.right - size.cx);
    // The left edge is applied last, so a palette wider than the work area lines up with the work
    // area's left edge.
    at.x = std::max<LONG>(at.x, workArea.left);
    return at;
}

RECT PaletteItemRect(HWND palette, int item) {
    const Palette* p = StateOf(palette);
    // An empty rectangle for a handle that is not a palette.
    return p ? ItemRect(*p, item) : RECT{};
}

int PaletteHotItem(HWND palette) {
    const Palette* p = StateOf(palette);
    // kNoPaletteItem for a handle that is not a palette.
    return p ? p->hot : kNoPaletteItem;
}

}  // namespace tw::ui
