// Screenshot helper for the docs: waits for the running main window, shows the pages
// asked for one after another as a user's arrow keys on the tabs would, and writes each
// page's window image as a PNG. Then it closes the window. The word "usage" in place of a
// page presses the usage link and writes the usage window, then closes it.
// Usage: tw_shot.exe <output prefix> <page or usage>...   (writes <prefix><page>.png)
#include <windows.h>
#include <commctrl.h>
#include <wincodec.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/dc_scope.h"
#include "platform/unique_handle.h"
#include "ui/widgets/gdi_object.h"

namespace {

HWND WaitForMainWindow() {
    for (int i = 0; i < 600; ++i) {
        HWND hwnd = FindWindowW(L"TintwrightMainWindow", nullptr);
        if (hwnd && IsWindowVisible(hwnd)) return hwnd;
        Sleep(100);
    }
    return nullptr;
}

bool SavePng(const std::wstring& path, int width, int height, const std::vector<BYTE>& bgrx) {
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return false;
    bool ok = false;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    if (SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
        SUCCEEDED(frame->SetSize(UINT(width), UINT(height))) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
        SUCCEEDED(
            frame->WritePixels(UINT(height), UINT(width * 4), UINT(bgrx.size()), const_cast<BYTE*>(bgrx.data()))) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit()))
        ok = true;
    if (frame) frame->Release();
    if (encoder) encoder->Release();
    if (stream) stream->Release();
    factory->Release();
    return ok;
}

// The window as it is on the screen, borders and caption included.
bool CaptureWindow(HWND hwnd, const std::wstring& path) {
    RECT r;
    GetWindowRect(hwnd, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const tw::WindowDc screen;
    const tw::UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const tw::ui::UniqueBitmap bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !bitmap) return false;
    std::vector<BYTE> pixels;
    {
        const tw::SelectedObject copied(dc.get(), bitmap.get());
        BitBlt(dc.get(), 0, 0, width, height, screen.get(), r.left, r.top, SRCCOPY);
        GdiFlush();
        pixels.assign(static_cast<const BYTE*>(bits), static_cast<const BYTE*>(bits) + width * height * 4);
    }
    return SavePng(path, width, height, pixels);
}

BOOL CALLBACK FindUsageLink(HWND child, LPARAM found) {
    wchar_t text[32] = {};
    GetWindowTextW(child, text, 32);
    if (std::wcscmp(text, L"点击查看使用说明") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// Presses the usage link as the mouse does and writes the usage window once it is up.
bool ShootUsageWindow(HWND main, const std::wstring& path) {
    HWND link = nullptr;
    EnumChildWindows(main, FindUsageLink, reinterpret_cast<LPARAM>(&link));
    if (!link) return false;
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    HWND usage = nullptr;
    for (int i = 0; i < 100 && !(usage && IsWindowVisible(usage)); ++i) {
        Sleep(100);
        usage = FindWindowW(L"TwUsageWindow", nullptr);
    }
    if (!usage) return false;
    Sleep(1000);
    const bool ok = CaptureWindow(usage, path);
    PostMessageW(usage, WM_CLOSE, 0, 0);
    Sleep(500);
    return ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: tw_shot <output prefix> <page>...\n");
        return 2;
    }
    CoInitialize(nullptr);
    HWND main = WaitForMainWindow();
    if (!main) {
        std::fwprintf(stderr, L"tw_shot: no main window\n");
        return 1;
    }
    HWND tab = FindWindowExW(main, nullptr, WC_TABCONTROLW, nullptr);
    SetForegroundWindow(main);
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"usage") == 0) {
            const std::wstring path = std::wstring(argv[1]) + L"usage.png";
            if (!ShootUsageWindow(main, path)) {
                std::fwprintf(stderr, L"tw_shot: cannot write %ls\n", path.c_str());
                status = 1;
            }
            continue;
        }
        const int page = _wtoi(argv[i]);
        // Arrow keys on the tabs move one page and notify the window like a click.
        const int current = int(SendMessageW(tab, TCM_GETCURSEL, 0, 0)) + 1;
        const WPARAM key = page > current ? VK_RIGHT : VK_LEFT;
        for (int step = 0; step < std::abs(page - current); ++step) SendMessageW(tab, WM_KEYDOWN, key, 0);
        Sleep(1500);
        const std::wstring path = std::wstring(argv[1]) + argv[i] + L".png";
        if (!CaptureWindow(main, path)) {
            std::fwprintf(stderr, L"tw_shot: cannot write %ls\n", path.c_str());
            status = 1;
        }
    }
    PostMessageW(main, WM_CLOSE, 0, 0);
    CoUninitialize();
    return status;
}
