/*
 * Runs the single battle-preview window: a scene area drawn into a 32-bit DIB-section back buffer,
 * with a row of buttons and a status strip below it. A 16 ms timer drives Tick, which advances
 * scene time from the performance counter scaled by the chosen speed, has the renderer fill the
 * buffer and blits it to the window. The timer runs only while the window is visible, not
 * minimised and not paused. Size and DPI changes go through Layout, which places the controls and
 * matches the buffer to the scene through EnsureBuffer. The message loop hands keys to OnKey
 * through TranslateBattlePreviewKeys, and gOpen keeps the preview to one window at a time.
 */
#include "ui/app/battle_preview_window.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "battle/battle_scene.h"
#include "platform/dc_scope.h"
#include "platform/dpi.h"
#include "platform/unique_handle.h"
#include "platform/work_area.h"
#include "ui/app/battle_frame_export.h"
#include "ui/app/battle_renderer.h"
#include "ui/app/battle_words.h"
#include "ui/main_window/app_icon.h"
#include "ui/main_window/dpi_fonts.h"
#include "ui/widgets/base_window.h"
#include "ui/widgets/gdi_object.h"
#include "ui/widgets/layout_dpi.h"

namespace tw::ui {
namespace {

constexpr wchar_t kTitle[] = L"战斗预览";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Client sizes at 96 DPI: as it opens, and the least it may be made.
constexpr SIZE kOpeningClient{960, 540};
constexpr SIZE kSmallestClient{480, 270};
// The bottom row of controls and the status strip below it, at 96 DPI.
constexpr int kRowHeight = 30;
constexpr int kStripHeight = 22;
constexpr int kControlHeight = 24;
constexpr int kGap = 6;

constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFrameMilliseconds = 16;  // about 60 frames a second

// The ids count upward from 101 in this order; CheckRadioButton relies on kSlowId..kFastId being
// consecutive.
enum ControlId : int { kPauseId = 101, kSlowId, kNormalId, kFastId, kOnlyCurrentId, kCopyId, kSaveId, kStripId };

// One control of the bottom row; Layout places them left to right in array order.
struct RowControl {
    int id;
    const wchar_t* text;
    DWORD style;
    int width;  // at 96 DPI
    const wchar_t* tip;
};

// WS_GROUP starts a new group at the pause button, the first speed radio, the check box and the
// copy button, so dialog navigation moves among the three speed radios with the arrow keys.
constexpr RowControl kRow[] = {
    {kPauseId, L"暂停", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 64, L"暂停或继续 (空格)"},
    {kSlowId, L"0.5×", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 56, L"半速 (1)"},
    {kNormalId, L"1×", BS_AUTORADIOBUTTON, 44, L"原速 (2)"},
    {kFastId, L"2×", BS_AUTORADIOBUTTON, 44, L"两倍速 (3)"},
    {kOnlyCurrentId, L"只看当前页", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 100, L"只显示主窗口当前页的文字 (C)"},
    {kCopyId, L"复制画面", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 80, L"把当前画面复制到剪贴板 (Ctrl+C)"},
    {kSaveId, L"保存 PNG...", BS_PUSHBUTTON | WS_TABSTOP, 92, L"把当前画面保存为 PNG 图片 (Ctrl+S)"},
};

// The speeds, in the order of their buttons and of the keys 1, 2 and 3.
constexpr std::array kSpeeds = {0.5, 1.0, 2.0};
// Maps a speed index to its radio id; speedIndex indexes both this and kSpeeds.
constexpr int kSpeedIds[] = {kSlowId, kNormalId, kFastId};

// Set once the window exists and cleared on WM_DESTROY; ShowBattlePreview and
// TranslateBattlePreviewKeys reach the open preview through it.
HWND gOpen = nullptr;  // the one preview, while it is open

// Turns a performance-counter difference into seconds; the frequency is read once, and a reported
// zero is replaced by 1 so the division is never by zero.
double Seconds(LONGLONG ticks) {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return f.QuadPart > 0 ? f.QuadPart : 1;
    }();
    return double(ticks) / double(frequency);
}

LONGLONG Now() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// The outer window size for a 96-DPI client size at the given DPI, including the frame that kStyle
// adds.
SIZE OuterSize(SIZE client96, int dpi) {
    RECT outer{0, 0, ScaleToDpi(client96.cx, dpi), ScaleToDpi(client96.cy, dpi)};
    AdjustWindowRectForDpi(outer, kStyle, 0, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// Right of the owner if it fits in the work area, else left of it, else as far right as it
// fits; never outside the work area.
POINT PlaceBeside(const RECT& owner, SIZE size, const RECT& work) {
    // Owner at 100..1500, width 800, work area 0..1920: 1500 + 800 does not fit, the left side
    // gives -700, which is outside too, so x falls back to 1920 - 800 = 1120.
    LONG x = owner.right;
    if (x + size.cx > work.right) x = owner.left - size.cx;
    if (x < work.left) x = work.right - size.cx;
    x = std::max(x, work.left);
    // Aligned with the owner's top, pulled up until the bottom fits, but never above the work
    // area's top.
    const LONG y = std::max(work.top, std::min(owner.top, work.bottom - size.cy));
    return {x, y};
}

// The window's state; the constructor reads the services from lpCreateParams, which
// ShowBattlePreview passes to CreateWindowExW.
struct Preview : BaseWindow<Preview> {
    static constexpr const wchar_t* kClassName = kBattlePreviewClass;
    static void DescribeClass(WNDCLASSEXW& wc) {
        // Only the row below the scene is ever erased with this colour, in WM_ERASEBKGND.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.hIcon = LoadAppIcon(wc.hInstance, false);
        wc.hIconSm = LoadAppIcon(wc.hInstance, true);
    }

    // Copies the struct of references, so the objects it refers to must outlive the window, but
    // the caller's struct need not.
    explicit Preview(const CREATESTRUCTW& create)
        : services(*static_cast<const BattlePreviewServices*>(create.lpCreateParams)), renderer(create.hInstance) {}

    BattlePreviewServices services;
    BattleRenderer renderer;
    // Starts at kBaseDpi; WM_CREATE and WM_DPICHANGED set the real value, which Px and the fonts
    // follow.
    int dpi = kBaseDpi;
    std::unique_ptr<GuiFont> font;
    HWND tooltip = nullptr;

    // The back buffer: the scene's pixels, drawn by the renderer, copied to the screen.
    UniqueMemoryDc buffer{CreateCompatibleDC(nullptr)};
    // The bitmap the memory DC held before bufferBitmap was selected into it; ReleaseBuffer puts
    // it back.
    HGDIOBJ bufferOriginal = nullptr;
    UniqueBitmap bufferBitmap;
    // Points into the DIB section's bits and has null bits whenever there is no buffer, which
    // RenderFrame, Present and CurrentFrame check.
    FramePixels pixels;

    // Seconds of scene time passed to the renderer; only Tick advances it, so pausing, resizing
    // and DPI changes leave it where it is.
    double sceneTime = 0;
    // Counter value at the last Tick, or when the timer started, so time spent stopped is not
    // counted.
    LONGLONG lastTick = 0;
    bool paused = false;
    // Whether the frame timer is set; UpdateTimer compares against it so SetTimer and KillTimer
    // run only on a change.
    bool ticking = false;
    int speedIndex = 1;
    bool onlyCurrent = false;
    // The text last put in the strip; RenderFrame updates the control only when the text differs.
    std::wstring strip;

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    HWND Control(int id) const { return GetDlgItem(Hwnd(), id); }
    int Px(int value) const { return ScaleToDpi(value, dpi); }
    // The client area less the control row and the strip, both scaled to the DPI; the bottom never
    // goes below zero in a very short window.
    RECT SceneRect() const {
        RECT client{};
        GetClientRect(Hwnd(), &client);
        client.bottom = std::max<LONG>(0, client.bottom - Px(kRowHeight + kStripHeight));
        return client;
    }

    void CreateControls();
    void ApplyFonts();
    void Layout();
    void EnsureBuffer(int width, int height);
    void ReleaseBuffer();
    void RenderFrame();
    void Present(HDC dc) const;
    void Tick();
    void UpdateTimer();
    void SetPaused(bool on);
    void SetSpeed(int index);
    void SetOnlyCurrent(bool on);
    Frame CurrentFrame() const;
    void CopyFrame();
    void SaveFrame();
    bool OnKey(const MSG& msg);
};

void Preview::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The tooltip is made first so each control can register its tip as soon as it is created.
    tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Hwnd(), nullptr, instance, nullptr);
    // Skips quietly if either the tooltip or the control could not be created.
    const auto addTip = [this](HWND control, const wchar_t* tip) {
        if (!tooltip || !control) return;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch
        // that control's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Hwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = const_cast<wchar_t*>(tip);
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    for (const RowControl& row : kRow) {
        // Created at zero size; Layout places them once the client size is known.
        HWND control = CreateWindowExW(0, L"BUTTON", row.text, WS_CHILD | WS_VISIBLE | row.style, 0, 0, 0, 0, Hwnd(),
                                       reinterpret_cast<HMENU>(INT_PTR(row.id)), instance, nullptr);
        addTip(control, row.tip);
    }
    HWND stripControl = CreateWindowExW(
        0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS | SS_NOTIFY | SS_CENTERIMAGE,
        0, 0, 0, 0, Hwnd(), reinterpret_cast<HMENU>(INT_PTR(kStripId)), instance, nullptr);
    // SS_NOTIFY lets the static control take part in mouse handling, so its tip can show.
    addTip(stripControl, kBattleFidelityNote);
    // Caps the tip width, scaled to the DPI, so long tips wrap.
    if (tooltip) SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, Px(360));
    CheckRadioButton(Hwnd(), kSlowId, kFastId, kSpeedIds[speedIndex]);
}

void Preview::ApplyFonts() {
    // Called on create and on every DPI change; WM_SETFONT is sent without redraw, and
    // WM_DPICHANGED repaints afterwards.
    font = std::make_unique<GuiFont>(dpi);
    for (const RowControl& row : kRow) SendMessageW(Control(row.id), WM_SETFONT, WPARAM(font->get()), FALSE);
    SendMessageW(Control(kStripId), WM_SETFONT, WPARAM(font->get()), FALSE);
    if (tooltip) SendMessageW(tooltip, WM_SETFONT, WPARAM(font->get()), FALSE);
}

// The scene fills the client area above a slim row of controls and the status strip.
void Preview::Layout() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const RECT scene = SceneRect();
    int x = Px(kGap);
    // Controls are centred in the row: at 96 DPI, (30 - 24) / 2 puts them 3 pixels below the
    // scene.
    const int y = scene.bottom + (Px(kRowHeight) - Px(kControlHeight)) / 2;
    for (const RowControl& row : kRow) {
        SetWindowPos(Control(row.id), nullptr, x, y, Px(row.width), Px(kControlHeight), SWP_NOZORDER | SWP_NOACTIVATE);
        x += Px(row.width) + Px(kGap);
    }
    // The strip spans the client width less a gap on each side, just below the row.
    SetWindowPos(Control(kStripId), nullptr, Px(kGap), scene.bottom + Px(kRowHeight),
                 std::max(0, int(client.right) - 2 * Px(kGap)), Px(kStripHeight), SWP_NOZORDER | SWP_NOACTIVATE);
    // The back buffer always matches the scene rectangle.
    EnsureBuffer(scene.right, scene.bottom);
}

void Preview::ReleaseBuffer() {
    if (bufferOriginal) SelectObject(buffer.get(), bufferOriginal);  // a selected bitmap cannot be deleted
    bufferOriginal = nullptr;
    // Deleting the DIB frees its bits too, so pixels is reset with it.
    bufferBitmap.reset();
    pixels = {};
}

void Preview::EnsureBuffer(int width, int height) {
    // Nothing is done while the size is unchanged and a bitmap exists; otherwise the old buffer is
    // released first, so a failure below leaves pixels empty.
    if (pixels.width == width && pixels.height == height && bufferBitmap) return;
    ReleaseBuffer();
    // A zero-height scene, as in a window no taller than the control row and strip, has no buffer
    // at all.
    if (width <= 0 || height <= 0 || !buffer) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first, as the renderer writes
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel the DIB rows need no padding, which matches FramePixels' `width` pixels
    // per row.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bufferBitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bufferBitmap || !bits) {
        bufferBitmap.reset();
        return;
    }
    bufferOriginal = SelectObject(buffer.get(), bufferBitmap.get());
    pixels = {static_cast<std::uint32_t*>(bits), width, height};
}

// Renders the current scene time into the buffer without advancing it; callers blit or invalidate
// afterwards.
void Preview::RenderFrame() {
    if (!pixels.bits) return;
    battle::SceneInput in;
    in.t = sceneTime;
    in.width = pixels.width;
    in.height = pixels.height;
    in.dpi = dpi;
    // Values and the current page are asked for at every frame, so edits in the main window show
    // at once.
    in.currentPage = services.scheme.CurrentPage();
    in.onlyCurrent = onlyCurrent;
    GdiFlush();  // the bits are written directly; nothing of GDI may still be pending on them
    const battle::MotionSettings settings = renderer.Render(services.scheme.Values(), in, pixels);
    // The strip's words depend on the settings the renderer reports as replaced.
    std::wstring words = StatusStripWords(settings.replaced);
    if (words != strip) {
        strip = std::move(words);
        SetWindowTextW(Control(kStripId), strip.c_str());
    }
}

// Copies the buffer to the client's top-left, where the scene rectangle starts.
void Preview::Present(HDC dc) const {
    if (pixels.bits) BitBlt(dc, 0, 0, pixels.width, pixels.height, buffer.get(), 0, 0, SRCCOPY);
}

// Scene time follows the high-resolution clock, so motion keeps its speed at any frame rate.
void Preview::Tick() {
    const LONGLONG now = Now();
    // At normal speed a 16.7 ms gap adds 0.0167 s of scene time; at 2× it adds 0.0333 s.
    sceneTime += Seconds(now - lastTick) * kSpeeds[std::size_t(speedIndex)];
    lastTick = now;
    RenderFrame();
    // Draws straight into the window's DC instead of invalidating, so each tick paints without
    // waiting for WM_PAINT.
    const WindowDc dc(Hwnd());
    if (dc) Present(dc.get());
}

// Frames come only while the window can be seen and is not paused.
void Preview::UpdateTimer() {
    const bool wanted = !paused && IsWindowVisible(Hwnd()) && !IsIconic(Hwnd());
    if (wanted == ticking) return;
    ticking = wanted;
    if (wanted) {
        // Restarting the clock here keeps the time spent stopped out of the next Tick.
        lastTick = Now();
        SetTimer(Hwnd(), kFrameTimer, kFrameMilliseconds, nullptr);
    } else {
        KillTimer(Hwnd(), kFrameTimer);
    }
}

void Preview::SetPaused(bool on) {
    paused = on;
    SetWindowTextW(Control(kPauseId), paused ? L"继续" : L"暂停");
    UpdateTimer();
}

// The new speed applies from the next Tick; time already passed is not rescaled.
void Preview::SetSpeed(int index) {
    speedIndex = std::clamp(index, 0, int(kSpeeds.size()) - 1);
    CheckRadioButton(Hwnd(), kSlowId, kFastId, kSpeedIds[speedIndex]);
}

void Preview::SetOnlyCurrent(bool on) {
    onlyCurrent = on;
    CheckDlgButton(Hwnd(), kOnlyCurrentId, on ? BST_CHECKED : BST_UNCHECKED);
    if (paused) {  // a paused preview shows the change without moving on
        RenderFrame();
        InvalidateRect(Hwnd(), nullptr, FALSE);
    }
}

// Copies the buffer into a Frame the caller owns; with no buffer the result is an empty 0×0 frame.
Frame Preview::CurrentFrame() const {
    Frame frame(pixels.width, pixels.height);
    if (pixels.bits) {
        // Lets any pending GDI drawing into the DIB finish before its bits are read.
        GdiFlush();
        std::copy(pixels.bits, pixels.bits + frame.pixels.size(), frame.pixels.begin());
    }
    return frame;
}

void Preview::CopyFrame() {
    // A failure is only reported in a message box; nothing else changes.
    if (!CopyFrameToClipboard(Hwnd(), CurrentFrame()))
        services.messages.Inform(Hwnd(), L"画面无法复制到剪贴板，请稍后再试。", kTitle, BoxIcon::Warning);
}

void Preview::SaveFrame() {
    const Frame frame = CurrentFrame();  // the frame on screen when the key was pressed
    // The frame was taken before the dialog opens, so what keeps moving behind the dialog does not
    // change what is saved.
    const std::optional<std::wstring> path = services.saveDialog.Choose(Hwnd());
    if (!path) return;
    const HRESULT result = SaveFramePng(*path, frame);
    if (SUCCEEDED(result)) return;
    wchar_t code[16];
    // Formats the HRESULT as eight hex digits for the message; a result of -1 prints as
    // 0xFFFFFFFF.
    std::swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
    services.messages.Inform(Hwnd(), L"图片无法保存到\n" + *path + L"\n(错误 " + code + L")", kTitle, BoxIcon::Warning);
}

// Acts only on WM_KEYDOWN, and never while Alt is held, so Alt combinations go on to dialog and
// default handling.
bool Preview::OnKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    const bool control = GetKeyState(VK_CONTROL) & 0x8000;
    if (GetKeyState(VK_MENU) & 0x8000) return false;
    switch (msg.wParam) {
        case VK_ESCAPE: PostMessageW(Hwnd(), WM_CLOSE, 0, 0); return true;
        case VK_SPACE: SetPaused(!paused); return true;
        case '1':
        // With Ctrl held the speed still changes, but the key is not consumed, so it goes on to
        // IsDialogMessageW.
        case VK_NUMPAD1: SetSpeed(0); return !control;
        case '2':
        case VK_NUMPAD2: SetSpeed(1); return !control;
        case '3':
        case VK_NUMPAD3: SetSpeed(2); return !control;
        // Plain C toggles only-current and Ctrl+C copies; the key is consumed either way.
        case 'C':
            if (control) CopyFrame();
            else
                SetOnlyCurrent(!onlyCurrent);
            return true;
        case 'S':
            // Plain S is left to dialog navigation; only Ctrl+S saves.
            if (!control) return false;
            SaveFrame();
            return true;
        default: return false;
    }
}

LRESULT Preview::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE:
            // The DPI must be known before the controls and fonts are made, since both scale by
            // it.
            dpi = DpiOfWindow(Hwnd());
            SetLayoutDpi(Hwnd(), dpi);
            CreateControls();
            ApplyFonts();
            return 0;
        case WM_SIZE:
            // A minimised window keeps its layout and buffer, but the timer check still runs so
            // that minimising stops the frames.
            if (wp != SIZE_MINIMIZED) {
                Layout();
                RenderFrame();  // at the same scene time: a paused preview stays where it is
                InvalidateRect(Hwnd(), nullptr, FALSE);
            }
            UpdateTimer();
            return 0;
        case WM_WINDOWPOSCHANGED: {
            const LRESULT result = Default(msg, wp, lp);
            UpdateTimer();  // shown, hidden, minimised or restored
            return result;
        }
        case WM_TIMER:
            // Any other timer goes to default handling.
            if (wp != kFrameTimer) break;
            Tick();
            return 0;
        case WM_ERASEBKGND: {
            // Only the row below the scene: the scene is covered by every paint, without flicker.
            RECT client{};
            GetClientRect(Hwnd(), &client);
            client.top = SceneRect().bottom;
            FillRect(reinterpret_cast<HDC>(wp), &client, GetSysColorBrush(COLOR_BTNFACE));
            // Nonzero tells the system the background has been erased.
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // Only copies the buffer to the window; nothing is rendered here.
            if (HDC dc = BeginPaint(Hwnd(), &ps)) Present(dc);
            EndPaint(Hwnd(), &ps);
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wp)) {
                case kPauseId: SetPaused(!paused); break;
                case kSlowId:
                case kNormalId:
                case kFastId:
                    // The radio's position in kSpeedIds gives the speed index.
                    SetSpeed(
                        int(std::find(std::begin(kSpeedIds), std::end(kSpeedIds), LOWORD(wp)) - std::begin(kSpeedIds)));
                    break;
                // BS_AUTOCHECKBOX has already toggled itself, so its state is read back rather
                // than flipped.
                case kOnlyCurrentId: SetOnlyCurrent(IsDlgButtonChecked(Hwnd(), kOnlyCurrentId) == BST_CHECKED); break;
                case kCopyId: CopyFrame(); break;
                case kSaveId: SaveFrame(); break;
                // IDCANCEL closes the window the same way Esc does.
                case IDCANCEL: PostMessageW(Hwnd(), WM_CLOSE, 0, 0); break;
                default: break;
            }
            return 0;
        case WM_ACTIVATE:
            // On activation, focus goes to the pause button unless a control of the preview
            // already has it, so keyboard input reaches the preview.
            if (LOWORD(wp) != WA_INACTIVE && !IsChild(Hwnd(), GetFocus())) SetFocus(Control(kPauseId));
            return 0;
        case WM_GETMINMAXINFO: {
            // The minimum tracking size is the smallest client at the current DPI plus the window
            // frame.
            const SIZE least = OuterSize(kSmallestClient, dpi);
            auto* info = reinterpret_cast<MINMAXINFO*>(lp);
            info->ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        case WM_DPICHANGED: {
            // The new DPI is in the high word, and the rectangle in lp is the system's suggested
            // one, applied as given.
            dpi = HIWORD(wp);
            SetLayoutDpi(Hwnd(), dpi);
            ApplyFonts();
            const RECT& suggested = *reinterpret_cast<const RECT*>(lp);
            SetWindowPos(Hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            // Lays out and renders again, because no WM_SIZE arrives when the suggested size
            // equals the current one.
            Layout();
            RenderFrame();
            // Erases as well, so the control row is repainted at the new sizes.
            InvalidateRect(Hwnd(), nullptr, TRUE);
            return 0;
        }
        case WM_DESTROY:
            // Stops the frames and frees the tooltip, the buffer and the layout DPI while the
            // handle is still valid.
            KillTimer(Hwnd(), kFrameTimer);
            ticking = false;
            if (tooltip) DestroyWindow(tooltip);
            tooltip = nullptr;
            ReleaseBuffer();
            ClearLayoutDpi(Hwnd());
            // The global is cleared only when it points at this window.
            if (gOpen == Hwnd()) gOpen = nullptr;
            // The owner gets the focus back, as after any owned window.
            return 0;
        default: break;
    }
    return Default(msg, wp, lp);
}

class SystemSaveDialog final : public FrameSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND owner) override {
        // A buffer of 32768 wide characters, with the suggested name copied into its start; the
        // zeros after it end the string.
        std::wstring file(32768, L'\0');
        const std::wstring suggested = L"战斗预览.png";
        std::copy(suggested.begin(), suggested.end(), file.begin());
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = L"PNG 图片 (*.png)\0*.png\0";
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file.data();
        ofn.nMaxFile = DWORD(file.size());
        ofn.lpstrDefExt = L"png";
        // The current folder stays the program's: the save button of the main window writes there.
        ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!GetSaveFileNameW(&ofn)) return std::nullopt;
        // Cut at the first zero, dropping the unused tail of the buffer.
        file.resize(wcslen(file.c_str()));
        return file;
    }
};

}  // namespace

FrameSaveDialog& SystemFrameSaveDialog() {
    // One dialog object, kept for the whole life of the program.
    static SystemSaveDialog dialog;
    return dialog;
}

HWND OpenBattlePreview() { return gOpen; }

HWND ShowBattlePreview(HWND owner, const BattlePreviewServices& services) {
    // With a preview already open it is only restored and raised; `owner` and `services` are then
    // ignored.
    if (gOpen) {
        if (IsIconic(gOpen)) ShowWindow(gOpen, SW_RESTORE);
        SetForegroundWindow(gOpen);
        BringWindowToTop(gOpen);
        return gOpen;
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!Preview::Register(instance)) return nullptr;

    // Beside the owner, on its monitor, at that monitor's DPI.
    HMONITOR monitor = MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY);
    // With no owner, MonitorFromWindow falls back to the primary monitor.
    const RECT work = WorkAreaOf(monitor);
    const int dpi = owner ? DpiOfWindow(owner) : DpiOfMonitor(monitor);
    SIZE size = OuterSize(kOpeningClient, dpi);
    // Clipped to the work area, so a high DPI never opens the window larger than the screen's
    // usable space.
    size.cx = std::min<LONG>(size.cx, work.right - work.left);
    size.cy = std::min<LONG>(size.cy, work.bottom - work.top);
    // Without an owner this rectangle is a point at the work area's top-left, so PlaceBeside puts
    // the preview at that corner.
    RECT ownerRect{work.left, work.top, work.left, work.top};
    if (owner) GetWindowRect(owner, &ownerRect);
    const POINT at = PlaceBeside(ownerRect, size, work);
    HWND hwnd = CreateWindowExW(0, kBattlePreviewClass, kTitle, kStyle, at.x, at.y, size.cx, size.cy, owner, nullptr,
                                instance, const_cast<BattlePreviewServices*>(&services));
    if (!hwnd) return nullptr;
    // Recorded before any further sizing, so OpenBattlePreview already sees the window.
    gOpen = hwnd;
    // Wine draws every frame at the system's DPI, whatever the window's; keep the client area
    // the scene needs there too. On Windows the frame is the DPI's and nothing moves.
    RECT client{};
    GetClientRect(hwnd, &client);
    const int wantedWidth = std::min<int>(ScaleToDpi(kOpeningClient.cx, dpi), size.cx);
    const int wantedHeight = std::min<int>(ScaleToDpi(kOpeningClient.cy, dpi), size.cy);
    // Only when the size was not clipped: a client 20 pixels narrower than wanted widens the
    // window by 20, and the window is placed again at the new size.
    if (size.cx == OuterSize(kOpeningClient, dpi).cx &&
        (client.right != wantedWidth || client.bottom != wantedHeight)) {
        const SIZE fixed{size.cx + wantedWidth - client.right, size.cy + wantedHeight - client.bottom};
        const POINT fixedAt = PlaceBeside(ownerRect, fixed, work);
        SetWindowPos(hwnd, nullptr, fixedAt.x, fixedAt.y, fixed.cx, fixed.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Shown only at its final size; showing it starts the frame timer through WM_WINDOWPOSCHANGED.
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

bool TranslateBattlePreviewKeys(MSG& msg) {
    // Only messages for the preview itself or one of its child controls are examined.
    if (!gOpen || (msg.hwnd != gOpen && !IsChild(gOpen, msg.hwnd))) return false;
    Preview* preview = Preview::From(gOpen);
    if (preview && preview->OnKey(msg)) return true;
    // Otherwise the message gets dialog navigation: Tab between groups, arrows among the speed
    // radios and keyboard activation of buttons.
    return IsDialogMessageW(gOpen, &msg) != FALSE;
}

std::optional<BattlePreviewStatus> BattlePreviewStatusOf(HWND hwnd) {
    const Preview* preview = Preview::From(hwnd);
    // Nothing is returned for a window that is not a Preview.
    if (!preview) return std::nullopt;
    return BattlePreviewStatus{preview->sceneTime,   preview->paused,
                               preview->ticking,     kSpeeds[std::size_t(preview->speedIndex)],
                               preview->onlyCurrent, preview->strip};
}

std::optional<Frame> LastBattlePreviewFrame(HWND hwnd) {
    const Preview* preview = Preview::From(hwnd);
    if (!preview) return std::nullopt;
    // Copies the back buffer as it stands, without rendering a new frame.
    return preview->CurrentFrame();
}

}  // namespace tw::ui
