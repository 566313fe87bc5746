// A battle-preview frame saved as PNG and put on the clipboard, and what a save that cannot
// be done leaves behind.
#include <gtest/gtest.h>
#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <vector>

#include "tests/win/temp_folder.h"
#include "ui/app/battle_frame_export.h"

namespace tw::test {
namespace {

using Microsoft::WRL::ComPtr;

ui::Frame Pattern(int width, int height) {
    ui::Frame frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                0xFF000000u | std::uint32_t((x * 7) & 0xFF) << 16 | std::uint32_t((y * 5) & 0xFF) << 8 |
                std::uint32_t((x + y) & 0xFF);
    return frame;
}

// The PNG's pixels as 32-bit BGRX rows, read back through the imaging component.
std::vector<std::uint32_t> ReadPng(const std::wstring& path, UINT& width, UINT& height) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    std::vector<std::uint32_t> pixels;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                  &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)))
        return pixels;
    pixels.resize(std::size_t(width) * height);
    converter->CopyPixels(nullptr, width * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()));
    for (std::uint32_t& p : pixels) p |= 0xFF000000u;
    return pixels;
}

TEST(BattleFrameExportTest, APngHoldsTheFramesPixels) {
    TempFolder folder(L"tw_battle_png");
    const std::wstring path = folder.Path() + L"\\战斗预览.png";
    const ui::Frame frame = Pattern(37, 21);
    ASSERT_EQ(ui::SaveFramePng(path, frame), S_OK);
    UINT width = 0, height = 0;
    const std::vector<std::uint32_t> read = ReadPng(path, width, height);
    EXPECT_EQ(width, 37u);
    EXPECT_EQ(height, 21u);
    EXPECT_TRUE(read == frame.pixels);
}

TEST(BattleFrameExportTest, ASaveThatCannotBeDoneFailsAndLeavesNothingBehind) {
    TempFolder folder(L"tw_battle_png_bad");
    const ui::Frame frame = Pattern(8, 8);
    // A folder at the name: refused, and the folder is still there.
    const std::wstring folderAtName = folder.Path() + L"\\picture.png";
    CreateDirectoryW(folderAtName.c_str(), nullptr);
    EXPECT_TRUE(FAILED(ui::SaveFramePng(folderAtName, frame)));
    EXPECT_TRUE(GetFileAttributesW(folderAtName.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // A folder that does not exist: refused, and nothing is made.
    const std::wstring missing = folder.Path() + L"\\no such folder\\picture.png";
    EXPECT_TRUE(FAILED(ui::SaveFramePng(missing, frame)));
    EXPECT_EQ(GetFileAttributesW((folder.Path() + L"\\no such folder").c_str()), INVALID_FILE_ATTRIBUTES);
    // An empty frame: nothing to write, no file.
    const std::wstring empty = folder.Path() + L"\\empty.png";
    EXPECT_TRUE(FAILED(ui::SaveFramePng(empty, ui::Frame())));
    EXPECT_EQ(GetFileAttributesW(empty.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(BattleFrameExportTest, TheClipboardGetsTheFrameAsABitmap) {
    const ui::Frame frame = Pattern(12, 9);
    ASSERT_TRUE(ui::CopyFrameToClipboard(nullptr, frame));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_DIB);
    ASSERT_NE(data, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, 12);
    EXPECT_EQ(header->biHeight, 9);
    EXPECT_EQ(header->biBitCount, 32);
    // Bottom-up rows: the frame's top-left pixel is the first pixel of the last row.
    const auto* rows = reinterpret_cast<const std::uint32_t*>(header + 1);
    EXPECT_EQ(rows[8 * 12], frame.pixels[0]);
    GlobalUnlock(data);
    EmptyClipboard();
    CloseClipboard();
}

}  // namespace
}  // namespace tw::test
