/*
 * Turns a rendered frame into either a clipboard bitmap or a PNG file. CopyFrameToClipboard copies
 * the frame's four-byte pixels into a movable global block laid out as a 32-bit CF_DIB, with the
 * rows flipped, and hands the block to the clipboard; GlobalMemory frees it on every path where
 * the clipboard did not take it. SaveFramePng sets up COM for the call, creates a WIC factory and
 * lets WritePng encode 24-bit rows one at a time. If any step fails after WritePng opened the
 * file, SaveFramePng deletes that file.
 */
#include "ui/app/battle_frame_export.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstring>
#include <vector>

namespace tw::ui {
namespace {

using Microsoft::WRL::ComPtr;

// Frees the clipboard's memory unless the clipboard took it.
struct GlobalMemory {
    HGLOBAL handle;
    ~GlobalMemory() {
        if (handle) GlobalFree(handle);
    }
};

struct ClipboardScope {
    bool open;
    explicit ClipboardScope(HWND owner) : open(OpenClipboard(owner) != FALSE) {}
    ~ClipboardScope() {
        if (open) CloseClipboard();
    }
};

// `opened` tells whether the file was created (or truncated), so a failure after it may remove it.
HRESULT WritePng(IWICImagingFactory& factory, const std::wstring& path, const Frame& frame, bool& opened) {
    ComPtr<IWICStream> stream;
    HRESULT hr = factory.CreateStream(&stream);
    if (SUCCEEDED(hr)) hr = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
    // Set right after the file is opened and before any encoding, so a later failure lets the
    // caller remove the partial file. A failed open leaves it false, so a file that was already
    // there is not deleted.
    opened = SUCCEEDED(hr);
    ComPtr<IWICBitmapEncoder> encoder;
    if (SUCCEEDED(hr)) hr = factory.CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
    if (SUCCEEDED(hr)) hr = encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache);
    ComPtr<IWICBitmapFrameEncode> target;
    if (SUCCEEDED(hr)) hr = encoder->CreateNewFrame(&target, nullptr);
    if (SUCCEEDED(hr)) hr = target->Initialize(nullptr);
    if (SUCCEEDED(hr)) hr = target->SetSize(UINT(frame.width), UINT(frame.height));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(hr)) hr = target->SetPixelFormat(&format);
    if (SUCCEEDED(hr)) {
        // The encoder takes 24-bit rows; the frame's fourth byte carries nothing.
        const UINT stride = UINT(frame.width) * 3;
        std::vector<BYTE> row(stride);
        // Stops at the first row the encoder refuses, leaving hr failed for the commits below.
        for (int y = 0; y < frame.height && SUCCEEDED(hr); ++y) {
            for (int x = 0; x < frame.width; ++x)
                std::memcpy(&row[std::size_t(x) * 3],
                            &frame.pixels[std::size_t(y) * std::size_t(frame.width) + std::size_t(x)], 3);
            // One row per call, so only a single row buffer of width * 3 bytes is held; a width of
            // 640 gives 1920 bytes.
            hr = target->WritePixels(1, stride, stride, row.data());
        }
    }
    if (SUCCEEDED(hr)) hr = target->Commit();
    if (SUCCEEDED(hr)) hr = encoder->Commit();
    return hr;
}

}  // namespace

bool CopyFrameToClipboard(HWND owner, const Frame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return false;
    // Each pixel element is four bytes, the same stride as the 32-bit DIB.
    const std::size_t bytes = frame.pixels.size() * 4;
    GlobalMemory memory{GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + bytes)};
    if (!memory.handle) return false;
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory.handle));
    // On failure the destructor of memory still frees the block.
    if (!header) return false;
    *header = BITMAPINFOHEADER{};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = frame.width;
    header->biHeight = frame.height;  // bottom-up, as every reader of CF_DIB expects
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    auto* rows = reinterpret_cast<BYTE*>(header + 1);
    const std::size_t stride = std::size_t(frame.width) * 4;
    // Frame row y goes to DIB row height - 1 - y; with a height of 3, row 0 lands in the last slot
    // and row 2 in the first.
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(rows + stride * std::size_t(frame.height - 1 - y),
                    &frame.pixels[std::size_t(y) * std::size_t(frame.width)], stride);
    // Unlocked before the clipboard takes the block.
    GlobalUnlock(memory.handle);

    const ClipboardScope clipboard(owner);
    // EmptyClipboard makes this window the clipboard owner, which is needed before
    // SetClipboardData.
    if (!clipboard.open || !EmptyClipboard()) return false;
    // If the clipboard refuses the block, handle is still set, so GlobalMemory frees it.
    if (!SetClipboardData(CF_DIB, memory.handle)) return false;
    memory.handle = nullptr;  // the clipboard owns it now
    return true;
}

HRESULT SaveFramePng(const std::wstring& path, const Frame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return E_INVALIDARG;
    // The result is kept so that only an initialisation that succeeded, S_OK or S_FALSE, is
    // balanced by CoUninitialize.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HRESULT hr = S_OK;
    bool opened = false;
    {
        // Scoped so the factory is released before CoUninitialize below.
        ComPtr<IWICImagingFactory> factory;
        hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
        if (SUCCEEDED(hr)) hr = WritePng(*factory.Get(), path, frame, opened);
    }
    if (FAILED(hr) && opened) DeleteFileW(path.c_str());  // never a file this call did not open
    if (SUCCEEDED(com)) CoUninitialize();
    return hr;
}

}  // namespace tw::ui
