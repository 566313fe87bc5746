// Times the program's start-up, from starting its process to its main window being
// shown, against a bare window that does nothing else, in the current Wine prefix.
// bench/win/startup.sh runs it once with the prefix's own fonts and once with 2,000
// extra font families.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_enum.h"
#include "platform/text.h"

namespace {

constexpr int kRuns = 9;

LRESULT CALLBACK BareProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// The baseline: a window of the program's size and nothing else.
int RunBareWindow(HINSTANCE instance) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = BareProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"TwBareWindow";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 800,
                                442, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

struct Find {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM lp) {
    auto* find = reinterpret_cast<Find*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == find->pid && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == nullptr) {
        find->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from starting the command to its first shown top-level window; the
// window is then closed and the process waited for.
std::optional<double> TimeToWindow(const std::wstring& command) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::wstring line = command;
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        return std::nullopt;
    }
    Find find{pi.dwProcessId, nullptr};
    std::optional<double> ms;
    while (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) {
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&find));
        if (find.found) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(120)) break;
        Sleep(1);
    }
    if (find.found) PostMessageW(find.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 20000) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ms;
}

struct Figures {
    std::optional<double> first;
    double median = 0, low = 0, high = 0;
    bool ok = false;
};

// One start first (it may fill caches), then kRuns timed ones.
Figures Measure(const std::wstring& command) {
    Figures figures;
    figures.first = TimeToWindow(command);
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        if (auto ms = TimeToWindow(command)) times.push_back(*ms);
    }
    if (times.empty()) return figures;
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.low = times.front();
    figures.high = times.back();
    figures.ok = true;
    return figures;
}

void Print(const char* what, const Figures& f) {
    if (!f.ok) {
        std::printf("  %-22s failed to show a window\n", what);
        return;
    }
    std::printf("  %-22s median %7.1f ms  (min %.1f, max %.1f; first start %.1f ms)\n", what, f.median, f.low, f.high,
                f.first.value_or(-1));
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring arguments = argc > 1 ? argv[1] : L"";
    if (arguments == L"--bare-window") return RunBareWindow(GetModuleHandleW(nullptr));

    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    const std::wstring folder = self.substr(0, self.find_last_of(L"\\/") + 1);
    const std::wstring program = folder + L"Tintwright.exe";

    const std::string label = arguments.empty() ? "this prefix" : tw::NarrowUtf8(arguments);
    std::printf("Start-up to the window shown, %s: %zu font families reported, %zu in the lists\n", label.c_str(),
                tw::EnumerateFontFamilies().size(), tw::SystemFontList().size());
    const Figures bare = Measure(Quoted(self) + L" --bare-window");
    const Figures full = Measure(Quoted(program));
    Print("bare window", bare);
    Print("Tintwright", full);
    if (bare.ok && full.ok) std::printf("  %-22s %7.1f ms\n", "difference (median)", full.median - bare.median);
    std::fflush(stdout);
    return 0;
}
