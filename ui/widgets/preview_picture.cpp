#include "ui/widgets/preview_picture.h"

#include <wincodec.h>
#include <wrl/client.h>

#include "platform/dpi.h"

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
ResourceBytes FindPictureBytes(HINSTANCE module, const wchar_t* name) {
    HRSRC info = FindResourceW(module, name, RT_RCDATA);
    if (!info) return {};
    HGLOBAL loaded = LoadResource(module, info);
    if (!loaded) return {};
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(module, info)};
}

// High-quality cubic exists from Windows 10 on; Fant, the best filter before it, stands in
// on older systems. Wine's scaler accepts both but draws nearest-neighbour pixels, so
// pictures scaled under Wine look coarser than on Windows.
constexpr auto kHighQualityCubic = WICBitmapInterpolationMode(4);  // WICBitmapInterpolationModeHighQualityCubic

// The decoded frame, scaled when `size` is given.
UniqueBitmap DecodeWithWic(const ResourceBytes& bytes, const SIZE* size) {
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return {};
    ComPtr<IWICStream> stream;
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)))
        return {};
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, &frame))) return {};
    ComPtr<IWICBitmapSource> source = frame;
    if (size) {
        ComPtr<IWICBitmapScaler> scaler;
        if (FAILED(factory->CreateBitmapScaler(&scaler))) return {};
        const UINT width = UINT(size->cx);
        const UINT height = UINT(size->cy);
        if (FAILED(scaler->Initialize(frame.Get(), width, height, kHighQualityCubic)) &&
            FAILED(scaler->Initialize(frame.Get(), width, height, WICBitmapInterpolationModeFant)))
            return {};
        source = scaler;
    }
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(source.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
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
    const ResourceBytes bytes = FindPictureBytes(module, L"PREVIEW_PICTURE");
    if (!bytes.data || bytes.size == 0) return {};
    ComScope com;
    return DecodeWithWic(bytes, nullptr);
}

SIZE PreviewPictureSize(int dpi) { return {ScaleToDpi(767, dpi), ScaleToDpi(168, dpi)}; }

UniqueBitmap DecodeScaledPreviewPicture(HINSTANCE module, SIZE size) {
    const ResourceBytes bytes = FindPictureBytes(module, L"PREVIEW_PICTURE_2X");
    if (!bytes.data || bytes.size == 0 || size.cx <= 0 || size.cy <= 0) return {};
    ComScope com;
    return DecodeWithWic(bytes, &size);
}

UniqueBitmap DecodeLargePreviewPicture(HINSTANCE module) {
    const ResourceBytes bytes = FindPictureBytes(module, L"PREVIEW_PICTURE_2X");
    if (!bytes.data || bytes.size == 0) return {};
    ComScope com;
    return DecodeWithWic(bytes, nullptr);
}

PreviewPicture::PreviewPicture(HINSTANCE module) : module_(module) {}

// Decoded when a label first needs it, so a window at another DPI never decodes it at all.
void PreviewPicture::DecodeOwnSize() {
    if (ownSizeDecoded_) return;
    ownSizeDecoded_ = true;
    bitmap_ = DecodePreviewPicture(module_);
    if (bitmap_) brush_.reset(CreatePatternBrush(bitmap_.get()));
}

void PreviewPicture::PrepareFor(int dpi) {
    if (dpi == scaledDpi_) return;
    scaledBrush_.reset();
    scaledBitmap_.reset();
    scaledDpi_ = 0;
    if (dpi == kBaseDpi) {
        DecodeOwnSize();
        return;
    }
    scaledBitmap_ = DecodeScaledPreviewPicture(module_, PreviewPictureSize(dpi));
    if (scaledBitmap_) scaledBrush_.reset(CreatePatternBrush(scaledBitmap_.get()));
    else
        DecodeOwnSize();  // the fallback TilingBrush gives
    scaledDpi_ = dpi;
}

HBRUSH PreviewPicture::TilingBrush(int dpi) const {
    if (dpi == kBaseDpi) return brush_.get();
    // A DPI that was not prepared, or a failed scaling: the picture at its own size beats none.
    return dpi == scaledDpi_ && scaledBrush_ ? scaledBrush_.get() : brush_.get();
}

}  // namespace tw::ui
