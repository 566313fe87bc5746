// Start-up with pages built when first needed. In one run of alternating launches:
//  - the first-paint time of Tintwright.exe, of a first-paint floor (this program started
//    with --floor: the window with only the tab control and its captions, page 1's controls
//    and the bottom row, doing nothing else) and their ratio;
//  - the time until all 21 pages exist in Tintwright.exe;
//  - when a build of the program from before (all pages built before the first show) lies at
//    before\Tintwright.exe beside this program, or is named with --before PATH, its first
//    paint too, side by side.
// Then inside this process: how long selecting a page takes when it is not built yet and when
// it is, and how long a message waits while the idle pages are being built.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/win/created_handler.h"
#include "bench/win/process_timing.h"
#include "platform/dpi.h"
#include "scheme/float_text_page.h"
#include "ui/widgets/colour_picker.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/dpi_fonts.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/preview_label.h"
#include "ui/app/start_up.h"

namespace {

using namespace tw::bench;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 11;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// ---- The floor: what the first paint shows and nothing else.

LRESULT CALLBACK FloorProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

int RunFloor() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    tw::ui::RegisterColourPickerClass(instance);
    tw::ui::RegisterPreviewLabelClass(instance);
    WNDCLASSW wc{};
    wc.lpfnWndProc = FloorProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TwFirstPaintFloor";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"floor", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                                  100, 100, tw::ui::kMainWindowWidth, tw::ui::kMainWindowHeight, nullptr, nullptr,
                                  instance, nullptr);
    // Laid out at the window's DPI, as the program lays out its own.
    const int dpi = tw::DpiOfWindow(window);
    tw::ui::SetLayoutDpi(window, dpi);
    const tw::ui::WindowFonts windowFonts(dpi);
    const tw::ui::ControlFonts fonts = windowFonts.View();
    HWND tab = nullptr, group = nullptr;
    for (const tw::ui::ControlSpec& def : tw::ui::MainWindowLayout()) {
        if (def.page > 1) continue;
        HWND parent = def.parent == tw::ui::ParentKind::Window ? window
                      : def.parent == tw::ui::ParentKind::Tab ? tab
                                                             : group;
        HWND control = tw::ui::CreateMainWindowControl(def, parent, window, instance, fonts, dpi);
        if (def.kind == tw::ui::ControlKind::Tab) tab = control;
        if (def.kind == tw::ui::ControlKind::GroupBox) group = control;
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// ---- Launches.

struct Launch {
    double shown = -1;       // process start to the window shown; the program paints it right then
    double serving = -1;     // process start to the window answering a message sent to it
    double allPages = -1;    // process start to 21 page group boxes in the tab control
};

int PageGroups(HWND tab) {
    int groups = 0;
    for (HWND child = GetWindow(tab, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Button") == 0 &&
            (GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
            ++groups;
    }
    return groups;
}

// The program shows its window and paints it at once (UpdateWindow) before it enters its
// message loop, so the first paint lies between the window being shown and its thread
// answering a sent message; the latter also waits for a page being built in idle time.
Launch TimeLaunch(const std::wstring& commandLine, bool waitForPages) {
    Launch result;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine;
    const auto start = Clock::now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return result;
    WindowSearch search{pi.dwProcessId, nullptr};
    while (!search.found && Clock::now() - start < std::chrono::seconds(30)) {
        EnumWindows(FindShownWindow, LPARAM(&search));
        if (!search.found) Sleep(1);
    }
    if (search.found) {
        result.shown = MsSince(start);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &ignored);
        result.serving = MsSince(start);
        HWND tab = FindWindowExW(search.found, nullptr, WC_TABCONTROLW, nullptr);
        while (waitForPages && tab && Clock::now() - start < std::chrono::seconds(30)) {
            if (PageGroups(tab) == tw::kPageCount) {
                result.allPages = MsSince(start);
                break;
            }
            Sleep(1);
        }
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return result;
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct Series {
    std::vector<double> shown, serving, allPages;
    void Add(const Launch& l) {
        if (l.shown >= 0) shown.push_back(l.shown);
        if (l.serving >= 0) serving.push_back(l.serving);
        if (l.allPages >= 0) allPages.push_back(l.allPages);
    }
};

double Min(const std::vector<double>& values) {
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
}

void PrintRow(const char* what, const std::vector<double>& values) {
    std::printf("  %-38s median %7.1f ms   min %7.1f ms\n", what, Median(values), Min(values));
}

void TimeLaunches(const std::wstring& before) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring app = Quoted(ExeFolder() + L"Tintwright.exe");
    const std::wstring floor = Quoted(self) + L" --floor";
    const bool withBefore = !before.empty() && Exists(before);

    Series appRuns, floorRuns, beforeRuns;
    // One start of each first, which may fill caches, then alternating starts.
    TimeLaunch(app, true);
    TimeLaunch(floor, false);
    if (withBefore) TimeLaunch(Quoted(before), true);
    for (int i = 0; i < kRuns; ++i) {
        appRuns.Add(TimeLaunch(app, true));
        floorRuns.Add(TimeLaunch(floor, false));
        if (withBefore) beforeRuns.Add(TimeLaunch(Quoted(before), true));
    }
    std::printf("%d alternating launches of each; times from process start\n", kRuns);
    std::printf("window shown (painted right after):\n");
    PrintRow("Tintwright.exe, pages when needed", appRuns.shown);
    PrintRow("first-paint floor", floorRuns.shown);
    if (withBefore) PrintRow("before: every page before showing", beforeRuns.shown);
    std::printf("  ratio program / floor: median %.2f, min %.2f (goal at most 1.30)\n",
                Median(appRuns.shown) / Median(floorRuns.shown), Min(appRuns.shown) / Min(floorRuns.shown));
    std::printf("window answering a sent message:\n");
    PrintRow("Tintwright.exe, pages when needed", appRuns.serving);
    PrintRow("first-paint floor", floorRuns.serving);
    if (withBefore) PrintRow("before: every page before showing", beforeRuns.serving);
    std::printf("all 21 pages built:\n");
    PrintRow("Tintwright.exe, idle building", appRuns.allPages);
    if (withBefore) PrintRow("before", beforeRuns.allPages);
}

// ---- Inside this process.

void PumpUntil(const std::function<bool()>& done) {
    MSG msg;
    while (!done()) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            Sleep(0);
        }
    }
}

int BuiltPages(const tw::ui::MainWindow& window) {
    int built = 0;
    for (int page = 1; page <= tw::kPageCount; ++page) built += window.PageBuilt(page);
    return built;
}

void TimeInProcess() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    CreatedHandler handler([](tw::ui::MainWindow& w) { tw::ui::OnMainWindowCreated(w); });

    auto start = Clock::now();
    auto window = tw::ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    const double create = MsSince(start);
    if (!window) {
        std::printf("main window could not be created\n");
        return;
    }
    ShowWindow(window->Hwnd(), SW_SHOW);
    UpdateWindow(window->Hwnd());
    HWND tab = window->Control("选择夹1");
    // Selecting builds the page (if needed) and shows it; painting it follows.
    std::vector<double> unbuilt, built, paint;
    for (int pass = 0; pass < 2; ++pass) {
        for (int page = 2; page <= 11; ++page) {
            start = Clock::now();
            SendMessageW(tab, TCM_SETCURFOCUS, WPARAM(page - 1), 0);
            (pass == 0 ? unbuilt : built).push_back(MsSince(start));
            start = Clock::now();
            UpdateWindow(window->Hwnd());
            paint.push_back(MsSince(start));
        }
    }
    // The other pages while idle. Another thread keeps sending the window a message, as input
    // would arrive; each waits until the window's thread looks at its queue between two pages.
    std::vector<double> waits;
    std::atomic<bool> done{false}, finished{false};
    HWND target = window->Hwnd();
    std::thread sender([&] {
        while (!done) {
            const auto asked = Clock::now();
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
            waits.push_back(MsSince(asked));
            Sleep(1);
        }
        finished = true;
    });
    start = Clock::now();
    window->BuildPagesWhenIdle();
    PumpUntil([&] { return BuiltPages(*window) == tw::kPageCount; });
    const double idle = MsSince(start);
    done = true;
    // The sender's last call may wait for this thread: keep serving until it has ended.
    PumpUntil([&] { return finished.load(); });
    sender.join();
    std::printf("inside one process:\n");
    std::printf("  MainWindow::Create, created event included  %7.1f ms\n", create);
    std::printf("  selecting a page not built yet              %7.1f ms (median of 10; painting not included)\n",
                Median(unbuilt));
    std::printf("  selecting a page already built              %7.1f ms (median of 10)\n", Median(built));
    std::printf("  painting the selected page                  %7.1f ms (median of 20)\n", Median(paint));
    std::printf("  idle building of the other 10 pages         %7.1f ms\n", idle);
    std::printf("  a message from another thread waits         %7.2f ms median, %.2f ms longest (%zu sent)\n",
                Median(waits),
                waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end()), waits.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && std::wstring(argv[1]) == L"--floor") return RunFloor();
    std::wstring before = ExeFolder() + L"before\\Tintwright.exe";
    if (argc > 2 && std::wstring(argv[1]) == L"--before") before = argv[2];
    TimeLaunches(before);
    // The program initialises OLE before its window; the floor does not.
    const auto start = Clock::now();
    OleInitialize(nullptr);
    const double ole = MsSince(start);
    TimeInProcess();
    std::printf("  OleInitialize, which the floor leaves out   %7.1f ms\n", ole);
    OleUninitialize();
    return 0;
}
