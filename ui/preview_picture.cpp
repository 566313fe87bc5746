#include "ui/preview_picture.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace tw::ui {
namespace {

using Microsoft::WRL::ComPtr;

// COM for the length of one decode. The caller's thread may already have COM (S_FALSE,
// still to be balanced) or a different apartment (RPC_E_CHANGED_MODE, usable as it is).
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT result_;
};

struct ResourceBytes {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

// Resource memory stays mapped for the life of the module; nothing to free.
ResourceBytes FindPictureBytes(HINSTANCE module) {
    HRSRC info = FindResourceW(module, L"PREVIEW_PICTURE", RT_RCDATA);
    if (!info) return {};
    HGLOBAL loaded = LoadResource(module, info);
    if (!loaded) return {};
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, info)};
}

UniqueBitmap DecodeWithWic(const ResourceBytes& bytes) {
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))))
        return {};
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                &decoder)))
        return {};
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom)))
        return {};
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return {};

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = LONG(width);
    info.bmiHeader.biHeight = -LONG(height);  // top-down, rows in the decoder's order
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap || !pixels) return {};
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)))) return {};
    GdiFlush();  // the bits were written directly; let GDI see them before the bitmap is used
    return bitmap;
}

}  // namespace

UniqueBitmap DecodePreviewPicture(HINSTANCE module) {
    const ResourceBytes bytes = FindPictureBytes(module);
    if (!bytes.data || bytes.size == 0) return {};
    ComScope com;
    return DecodeWithWic(bytes);
}

PreviewPicture::PreviewPicture(HINSTANCE module) : bitmap_(DecodePreviewPicture(module)) {
    if (bitmap_) brush_.reset(CreatePatternBrush(bitmap_.get()));
}

}  // namespace tw::ui
