// Times the main window: from process start to the window shown, for Tintwright.exe and
// for a bare window that creates nothing (this program started with --bare), launched in
// turn; and one page's preview update inside this process.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == search->process && IsWindowVisible(hwnd)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from CreateProcess to a visible top-level window of the new process;
// negative if none showed within 30 seconds. The window is closed afterwards.
double TimeToWindow(const std::wstring& commandLine) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine;
    const auto start = Clock::now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    Search search{pi.dwProcessId, nullptr};
    while (!search.found && Clock::now() - start < std::chrono::seconds(30)) {
        EnumWindows(FindVisible, LPARAM(&search));
        if (!search.found) Sleep(1);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (search.found) PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return search.found ? ms : -1;
}

LRESULT CALLBACK BareProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// The comparison program: one plain window, shown, nothing in it.
int RunBareWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = BareProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TwBareBenchWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100,
                                800, 442, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

void TimeStartUp(int runs) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring app = L"\"" + ExeFolder() + L"Tintwright.exe\"";
    const std::wstring bare = L"\"" + std::wstring(self) + L"\" --bare";
    std::vector<double> appTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        appTimes.push_back(TimeToWindow(app));
        bareTimes.push_back(TimeToWindow(bare));
    }
    std::printf("process start to window shown, median of %d:\n", runs);
    std::printf("  Tintwright.exe  %8.1f ms\n", Median(appTimes));
    std::printf("  bare window     %8.1f ms\n", Median(bareTimes));
}

void TimeInProcess() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    tw::ui::MainWindowActions actions;
    actions.onCreated = [](tw::ui::MainWindow& w) { w.RestoreOfficialValues(); };
    const auto start = Clock::now();
    auto window = tw::ui::MainWindow::Create(GetModuleHandleW(nullptr), std::move(actions));
    const double createMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!window) {
        std::printf("main window could not be created\n");
        return;
    }
    std::vector<double> update, restore;
    for (int i = 0; i < 2000; ++i) {
        const auto t = Clock::now();
        window->UpdatePreview(7);
        update.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
    }
    for (int i = 0; i < 50; ++i) {
        const auto t = Clock::now();
        window->RestoreOfficialValues();
        restore.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    std::printf("in process:\n");
    std::printf("  MainWindow::Create with restore  %8.1f ms (once)\n", createMs);
    std::printf("  UpdatePreview, one page          %8.1f us (median of 2000)\n", Median(update));
    std::printf("  RestoreOfficialValues            %8.2f ms (median of 50)\n", Median(restore));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && std::wstring(argv[1]) == L"--bare") return RunBareWindow();
    OleInitialize(nullptr);
    TimeInProcess();
    TimeStartUp(7);
    OleUninitialize();
    return 0;
}
