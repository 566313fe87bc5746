/*
 * Answers DPI questions through the system's per-window and per-monitor functions when they can be
 * found. When they cannot, it falls back to the system-wide DPI or to the unscaled calls. Each
 * function looks up its entry point once into a function-local static, so the lookup happens on
 * the first call only. SystemDpi is the fallback the other functions share.
 */
#include "platform/dpi.h"

#include "platform/dc_scope.h"

namespace tw {
namespace {

// Looked up once: these functions are absent on the older systems the program still runs on.
template <class Function>
Function Lookup(const wchar_t* module, const char* name) {
    HMODULE handle = GetModuleHandleW(module);
    if (!handle) handle = LoadLibraryW(module);  // shcore is not loaded by default; it stays for the run
    return handle ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

}  // namespace

int SystemDpi() {
    static const GetDpiForSystemFn forSystem = Lookup<GetDpiForSystemFn>(L"user32.dll", "GetDpiForSystem");
    if (forSystem) return int(forSystem());
    const WindowDc screen;
    // Without GetDpiForSystem, the screen DC's pixels per logical inch vertically stand in, and
    // kBaseDpi covers a missing DC or a zero answer.
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : kBaseDpi;
    return dpi > 0 ? dpi : kBaseDpi;
}

int DpiOfWindow(HWND hwnd) {
    static const GetDpiForWindowFn forWindow = Lookup<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow");
    // A null window, or a zero result from GetDpiForWindow, falls back to the system DPI.
    const UINT dpi = forWindow && hwnd ? forWindow(hwnd) : 0;
    return dpi ? int(dpi) : SystemDpi();
}

int DpiOfMonitor(HMONITOR monitor) {
    static const GetDpiForMonitorFn forMonitor = Lookup<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    // Only the vertical DPI is used; a failed call or a zero y falls back to the system DPI.
    if (forMonitor && monitor && SUCCEEDED(forMonitor(monitor, kEffectiveDpi, &x, &y)) && y) return int(y);
    return SystemDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    static const AdjustWindowRectExForDpiFn adjust =
        Lookup<AdjustWindowRectExForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (adjust && adjust(&rect, style, FALSE, exStyle, UINT(dpi))) return;
    // This fallback ignores dpi and uses the frame metrics of the system's own DPI.
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

SIZE BaseClientSize(SIZE outer, DWORD style) {
    RECT frame{0, 0, 0, 0};
    // The frame is measured at kBaseDpi and subtracted: if the frame adds 16 by 39 pixels, an
    // outer size of 800 by 600 gives a client of 784 by 561.
    AdjustWindowRectForDpi(frame, style, 0, kBaseDpi);
    return {outer.cx - (frame.right - frame.left), outer.cy - (frame.bottom - frame.top)};
}

int SystemMetricForDpi(int index, int dpi) {
    static const GetSystemMetricsForDpiFn metric =
        Lookup<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
    if (metric) return metric(index, UINT(dpi));
    // Without the per-DPI call, the metric at the system DPI is scaled: a metric of 20 at 96 DPI
    // becomes 30 at 144.
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

}  // namespace tw
