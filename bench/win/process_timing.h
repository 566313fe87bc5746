#pragma once
// Shared by the benchmarks that start programs: the time from starting a process to its
// first shown top-level window, and the bare window they are compared with.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "scheme/float_text_page.h"
#include "tests/win/page_groups.h"

namespace tw::bench {

struct WindowSearch {
    DWORD process;
    HWND found;
};

inline BOOL CALLBACK FindShownWindow(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == search->process && IsWindowVisible(hwnd)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The process's first shown top-level window, polled every millisecond; null after `limit`.
template <class Clock>
HWND WaitForShownWindow(DWORD process, typename Clock::time_point start, std::chrono::seconds limit) {
    WindowSearch search{process, nullptr};
    while (!search.found && Clock::now() - start < limit) {
        EnumWindows(FindShownWindow, LPARAM(&search));
        if (!search.found) Sleep(1);
    }
    return search.found;
}

// Milliseconds from CreateProcess to a visible top-level window of the new process;
// negative if none showed within 30 seconds. The window is closed afterwards.
inline double TimeToWindow(const std::wstring& commandLine) {
    using Clock = std::chrono::steady_clock;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine;
    const auto start = Clock::now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    const HWND found = WaitForShownWindow<Clock>(pi.dwProcessId, start, std::chrono::seconds(30));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (found) PostMessageW(found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return found ? ms : -1;
}

// One start of a program whose window is the main window or the first-paint floor.
struct Launch {
    double shown = -1;     // process start to the window shown; the program paints it right then
    double serving = -1;   // process start to the window answering a message sent to it
    double allPages = -1;  // process start to 21 page group boxes in the tab control
};

// The program shows its window and paints it at once (UpdateWindow) before it enters its
// message loop, so the first paint lies between the window being shown and its thread
// answering a message sent from here; the latter also waits for a page being built in idle
// time. With `waitForPages` the window stays until all 21 pages exist. Then it is closed and
// the process has ended when this returns.
inline Launch TimeLaunch(const std::wstring& commandLine, bool waitForPages) {
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    Launch result;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::wstring line = commandLine;
    const auto start = Clock::now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return result;
    if (const HWND found = WaitForShownWindow<Clock>(pi.dwProcessId, start, std::chrono::seconds(30))) {
        result.shown = msSince(start);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(found, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &ignored);
        result.serving = msSince(start);
        HWND tab = FindWindowExW(found, nullptr, WC_TABCONTROLW, nullptr);
        while (waitForPages && tab && Clock::now() - start < std::chrono::seconds(30)) {
            if (test::PageGroupBoxes(tab) == kPageCount) {
                result.allPages = msSince(start);
                break;
            }
            Sleep(1);
        }
        PostMessageW(found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return result;
}

inline LRESULT CALLBACK BareWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// The comparison program: one plain window of the main window's size, shown, nothing in it.
inline int RunBareWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = BareWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TwBareBenchWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 800,
                                442, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

// The times of several launches of one program.
struct Series {
    std::vector<double> shown, serving, allPages;
    void Add(const Launch& l) {
        if (l.shown >= 0) shown.push_back(l.shown);
        if (l.serving >= 0) serving.push_back(l.serving);
        if (l.allPages >= 0) allPages.push_back(l.allPages);
    }
};

// -1 for no values.
inline double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double Min(const std::vector<double>& values) {
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
}

// The value a quarter of the way up: what the launches not held back by other work reach.
inline double LowerQuartile(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 4];
}

inline double Max(const std::vector<double>& values) {
    return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
}

inline std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

// This executable's folder, with a trailing separator.
inline std::wstring ExeFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

}  // namespace tw::bench
