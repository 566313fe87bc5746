// The first-paint floor the start-up benchmarks compare the program with, Tintwright_floor.exe:
// a program of the same kind (window subsystem, the same resources and manifest) whose window
// does exactly the work the program's first paint shows and nothing else. The tab control
// with its 21 captions, page 1's controls and the bottom row at the window's DPI; page 1's
// official values with its preview; the system's font families in page 1's list; the game
// path from the registry; the preview picture decoded with WIC (when the label class is
// registered) and drawn.

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <span>
#include <string>

#include "bench/win/timeline_file.h"
#include "cfg/official_page_values.h"
#include "platform/dpi.h"
#include "platform/font_enum.h"
#include "platform/startup_timeline.h"
#include "ui/main_window/control_directory.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/dpi_fonts.h"
#include "ui/main_window/font_lists.h"
#include "ui/main_window/game_path_box.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/page_preview.h"
#include "ui/main_window/page_values_writer.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/widgets/preview_label.h"

namespace {

using namespace tw;

LRESULT CALLBACK FirstPaintFloorProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Runs the floor window until it is closed, marking its phases in the installed start-up
// timeline under the names the program uses where the work is the same.
int RunFirstPaintFloor() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    MarkStartupPhase("common controls");
    HINSTANCE instance = GetModuleHandleW(nullptr);
    ui::RegisterColourPickerClass(instance);
    ui::RegisterPreviewLabelClass(instance);
    WNDCLASSW wc{};
    wc.lpfnWndProc = FirstPaintFloorProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TwFirstPaintFloor";
    RegisterClassW(&wc);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"floor", style, 100, 100, ui::kMainWindowWidth,
                                  ui::kMainWindowHeight, nullptr, nullptr, instance, nullptr);
    MarkStartupPhase("window created");
    // Laid out at the window's DPI, as the program lays out its own.
    const int dpi = DpiOfWindow(window);
    ui::SetLayoutDpi(window, dpi);
    const ui::WindowFonts windowFonts(dpi);
    const ui::ControlFonts fonts = windowFonts.View();
    ui::ControlDirectory controls;
    for (const ui::ControlSpec& def : ui::MainWindowLayout()) {
        if (def.page > 1) continue;
        HWND parent = def.parent == ui::ParentKind::Window ? window
                      : def.parent == ui::ParentKind::Tab  ? controls.Tab()
                                                           : controls.Group(def.page);
        if (HWND control = ui::CreateMainWindowControl(def, parent, window, instance, fonts, dpi))
            controls.Add(def, control);
    }
    MarkStartupPhase("page 1 built");
    ui::WritePageValues(controls, 1, OfficialPageValues{});
    ui::UpdatePagePreview(controls, 1);
    MarkStartupPhase("restore");
    const HWND fontBox = controls.FieldControl(1, StyleField::FontName);
    ui::AddFontNames(std::span<const HWND>(&fontBox, 1), SystemFontList());
    MarkStartupPhase("fonts");
    ui::DiscoverGamePath(controls.GamePathBox(), controls.ApplyButton(), kGameLauncherValue);
    MarkStartupPhase("game path");
    ShowWindow(window, SW_SHOW);
    MarkStartupPhase("shown");
    UpdateWindow(window);
    MarkStartupPhase("first paint done");
    MSG msg;
    bool first = true;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (first) MarkStartupPhase("first message served");
        first = false;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace

// With a file named, the floor's start-up timeline is written to it at the end.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring timelineFile = args && count > 1 ? args[1] : L"";
    if (args) LocalFree(args);
    StartupTimeline timeline;
    if (!timelineFile.empty()) RecordStartupPhasesIn(&timeline);
    const int result = RunFirstPaintFloor();
    RecordStartupPhasesIn(nullptr);
    if (!timelineFile.empty()) bench::WriteTimelineFile(timelineFile.c_str(), timeline);
    return result;
}
