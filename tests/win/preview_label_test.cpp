// The preview label: its font and colour after each style, its painting over the picture,
// and that no update leaves a GDI object behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "cfg/font_size_text.h"
#include "platform/dc_scope.h"
#include "platform/unique_handle.h"
#include "tests/win/gdi_object_counter.h"
#include "tests/win/import_route.h"
#include "ui/widgets/gdi_object.h"
#include "ui/widgets/preview_label.h"
#include "ui/widgets/preview_picture.h"

namespace tw::ui {
namespace {

// The size DecodePreviewPicture must give. The tiling test reads each probe again 767 pixels
// across and 168 down, so a label used there must be larger than both.
constexpr int kPictureWidth = 767;
constexpr int kPictureHeight = 168;
// The face a style ends up with when its face is empty or 32 bytes or longer, as the cases in
// EachStyleSetsWeightItalicHeightAndFace show.
const std::string kSongTi = "\xCB\xCE\xCC\xE5";  // 宋体 in GBK

// If `font` is not a live font, GetObjectA returns fewer bytes than the struct and the EXPECT
// fails. The zeroed LOGFONTA is still returned, so the caller's own checks fail instead of reading
// garbage.
LOGFONTA FontOf(HFONT font) {
    LOGFONTA lf{};
    EXPECT_EQ(GetObjectA(font, sizeof(lf), &lf), int(sizeof(lf)));
    return lf;
}

// The label reports its current font through WM_GETFONT. Null is accepted only before any style
// has been applied.
HFONT LabelFont(HWND label) { return reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)); }

// Points become the font height as -MulDiv(points, dpi, 72). For example, 12 points at 96 dpi
// gives -16.
int ScreenDpiY() { return GetDeviceCaps(WindowDc().get(), LOGPIXELSY); }

// Pixels of a window's client area as painted by WM_PRINTCLIENT, 0x00RRGGBB per pixel.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
    // Rows run top-down and are stored one after another, so (2, 1) in a 767-wide capture is index
    // 769. There is no bounds check, so callers must keep x < width and y < height.
    DWORD At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Draws into a top-down 32-bit DIB section (the height is negative), either through WM_PRINTCLIENT
// from `printed` or by BitBlt from `bitmap`. The locals are destroyed in reverse order, so the
// selection is undone before the DC and the section are freed.
Capture CaptureBitmap(HBITMAP bitmap, int width, int height, HWND printed = nullptr) {
    Capture capture{width, height, std::vector<DWORD>(std::size_t(width) * std::size_t(height))};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap target(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject drawnOn(dc.get(), target.get());
    if (printed) {
        SendMessageW(printed, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    } else {
        const UniqueMemoryDc source(CreateCompatibleDC(nullptr));
        const SelectedObject copied(source.get(), bitmap);
        BitBlt(dc.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
    }
    // GDI may batch drawing calls, so they are flushed before the DIB bits are read.
    GdiFlush();
    std::copy_n(static_cast<const DWORD*>(bits), capture.pixels.size(), capture.pixels.begin());
    // The top byte of a 32-bit DIB pixel carries no colour and drawing may leave it set. Clearing
    // it lets pixels compare as plain RGB.
    for (DWORD& p : capture.pixels) p &= 0x00FFFFFFu;
    return capture;
}

Capture CaptureClient(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    // The client rect starts at 0,0, so right and bottom are the width and height. `bitmap` is
    // null because WM_PRINTCLIENT does the drawing.
    return CaptureBitmap(nullptr, client.right, client.bottom, label);
}

// Labels live on one shown host window for the whole suite: showing a window under Wine
// waits for the X server, which would slow every test.
class PreviewLabelTest : public testing::Test {
protected:
    // Runs once per suite. The host is 1700 by 500, large enough for the 1650 by 400 label of the
    // tiling test.
    static void SetUpTestSuite() {
        ASSERT_TRUE(RegisterPreviewLabelClass(GetModuleHandleW(nullptr)));
        host_ = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP | WS_VISIBLE, 0, 0, 1700, 500, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() { DestroyWindow(host_); }

    void SetUp() override {
        instance_ = GetModuleHandleW(nullptr);
        ASSERT_NE(host_, nullptr);
        // One pixel taller than the picture. Its edges make the client area smaller than the
        // picture, which FindText relies on.
        label_ = MakeLabel(767, 169);
    }
    void TearDown() override {
        // Destroys every label MakeLabel made, including label_, so each test starts with a fresh
        // label.
        for (HWND label : labels_) DestroyWindow(label);
    }

    HWND MakeLabel(int width, int height, const wchar_t* text = L"大致预览处:+1234567890abcd 暴击 免疫") {
        HWND label = CreateWindowExW(WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, kPreviewLabelClass, text,
                                     WS_CHILD | WS_VISIBLE, 5, 5, width, height, host_, nullptr, instance_, nullptr);
        EXPECT_NE(label, nullptr);
        labels_.push_back(label);
        return label;
    }

    // Shared by every test in the suite and destroyed only in TearDownTestSuite.
    static inline HWND host_ = nullptr;
    HINSTANCE instance_ = nullptr;
    std::vector<HWND> labels_;
    HWND label_ = nullptr;
};

TEST_F(PreviewLabelTest, StartsInTheDefaultGuiFontWithBlackText) {
    HFONT font = LabelFont(label_);
    // No style has been applied yet, so the label may never have been given a font at all.
    EXPECT_TRUE(font == nullptr || font == GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(GetPreviewTextColour(label_), RGB(0, 0, 0));
}

// The size cases show how the text is read: leading digits up to the first other character, after
// a leading space. So "12.5" gives 12, "1-2" gives 1, and "-3", "abc" and "" give 0.
TEST_F(PreviewLabelTest, EachStyleSetsWeightItalicHeightAndFace) {
    const int dpi = ScreenDpiY();
    struct Case {
        bool bold, italic;
        COLORREF colour;
        std::string face, size;
        std::string expectedFace;
        int expectedPoints;  // the height is -MulDiv(points, dpi, 72)
    };
    // lfFaceName holds 32 chars including its terminator, so 31 bytes is the longest name kept.
    // Exactly 32 bytes, as 32 'x' or chinese30 plus a two-byte character, falls back to kSongTi.
    const std::string name31(31, 'x');
    const std::string chinese30 =
        "\xBA\xDA\xCC\xE5\xBA\xDA\xCC\xE5\xBA\xDA\xCC\xE5\xBA\xDA\xCC\xE5"
        "\xBA\xDA\xCC\xE5\xBA\xDA\xCC\xE5\xBA\xDA\xCC\xE5\xBA\xDA";
    const Case cases[] = {
        {true, false, RGB(255, 214, 0), "Arial", "12", "Arial", 12},
        {false, true, RGB(1, 2, 3), "Arial", "", "Arial", 0},
        {true, true, RGB(0, 255, 0), "Arial", "12.5", "Arial", 12},
        {false, false, RGB(0, 0, 255), "Arial", " 14", "Arial", 14},
        {false, false, RGB(9, 9, 9), "Arial", "1-2", "Arial", 1},
        {false, false, RGB(9, 9, 9), "Arial", "-3", "Arial", 0},
        {false, false, RGB(9, 9, 9), "Arial", "abc", "Arial", 0},
        {false, false, RGB(9, 9, 9), "Arial", "\xA3\xB1\xA3\xB6", "Arial", 16},  // full-width １６
        {false, false, RGB(9, 9, 9), "Arial", "10", "Arial", 10},
        {false, false, RGB(9, 9, 9), "", "12", kSongTi, 12},
        {false, false, RGB(9, 9, 9), std::string(32, 'x'), "12", kSongTi, 12},
        {false, false, RGB(9, 9, 9), chinese30 + "\xBA\xDA", "12", kSongTi, 12},  // 16 characters, 32 bytes
        {false, false, RGB(9, 9, 9), name31, "12", name31, 12},
        {false, false, RGB(9, 9, 9), chinese30 + "x", "12", chinese30 + "x", 12},
        {false, false, RGB(9, 9, 9), "\xBA\xDA\xCC\xE5", "12", "\xBA\xDA\xCC\xE5", 12},  // 黑体
        {false, false, RGB(9, 9, 9), "NoSuchFontAnywhere", "12", "NoSuchFontAnywhere", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << testing::PrintToString(c.face) << ", size "
                                        << testing::PrintToString(c.size));
        ApplyPreviewStyle(label_, {c.bold, c.italic, c.colour, c.face, c.size});
        HFONT font = LabelFont(label_);
        // Every style, even one of size 0, must give the label a font of its own rather than the
        // shared stock font.
        ASSERT_NE(font, GetStockObject(DEFAULT_GUI_FONT));
        const LOGFONTA lf = FontOf(font);
        EXPECT_EQ(lf.lfWeight, c.bold ? 700 : 0);
        EXPECT_EQ(lf.lfItalic != 0, c.italic);
        EXPECT_EQ(lf.lfHeight, -MulDiv(c.expectedPoints, dpi, 72));
        EXPECT_EQ(std::string(lf.lfFaceName), c.expectedFace);
        EXPECT_EQ(GetPreviewTextColour(label_), c.colour);
    }
}

TEST_F(PreviewLabelTest, OtherFontMembersStayAsTheDefaultGuiFontHasThem) {
    // Only weight, italic, height and face may differ from the stock font. Every other member must
    // be copied from it.
    const LOGFONTA base = FontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    ApplyPreviewStyle(label_, {true, true, RGB(255, 0, 0), "Arial", "30"});
    const LOGFONTA lf = FontOf(LabelFont(label_));
    EXPECT_EQ(lf.lfWidth, base.lfWidth);
    EXPECT_EQ(lf.lfEscapement, base.lfEscapement);
    EXPECT_EQ(lf.lfOrientation, base.lfOrientation);
    EXPECT_EQ(lf.lfUnderline, base.lfUnderline);
    EXPECT_EQ(lf.lfStrikeOut, base.lfStrikeOut);
    EXPECT_EQ(lf.lfCharSet, base.lfCharSet);
    EXPECT_EQ(lf.lfOutPrecision, base.lfOutPrecision);
    EXPECT_EQ(lf.lfClipPrecision, base.lfClipPrecision);
    EXPECT_EQ(lf.lfQuality, base.lfQuality);
    EXPECT_EQ(lf.lfPitchAndFamily, base.lfPitchAndFamily);
}

// Each label keeps its own font and colour, so styling one must not reach the other.
TEST_F(PreviewLabelTest, StylesOfOneLabelLeaveAnotherAlone) {
    HWND other = MakeLabel(767, 169);
    ApplyPreviewStyle(label_, {true, false, RGB(200, 0, 0), "Arial", "20"});
    EXPECT_EQ(GetPreviewTextColour(other), RGB(0, 0, 0));
    EXPECT_TRUE(LabelFont(other) == nullptr || LabelFont(other) == GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_NE(LabelFont(label_), LabelFont(other));
}

TEST_F(PreviewLabelTest, ReplacedAndFinalFontsAreDeleted) {
    ApplyPreviewStyle(label_, {true, false, RGB(1, 1, 1), "Arial", "12"});
    HFONT first = LabelFont(label_);
    ApplyPreviewStyle(label_, {false, true, RGB(2, 2, 2), "Arial", "14"});
    HFONT second = LabelFont(label_);
    // A handle may be reused by a later font, but never outlives its own use.
    EXPECT_TRUE(first == second || GetObjectType(first) == 0);
    EXPECT_EQ(GetObjectType(second), DWORD(OBJ_FONT));
    // Destroying the label must delete the font it still holds.
    DestroyWindow(label_);
    EXPECT_EQ(GetObjectType(second), 0u);
}

// Checks that the counter hooks work at all. The font and the screen DC held by WindowDc give a
// balance of 2. Leaving the scope and deleting the font bring it back to 0.
TEST(GdiObjectCounter, SeesObjectsThatAreNotReleased) {
    test::GdiObjectCounter counter;
    ASSERT_TRUE(counter.Counts("CreateFontIndirectA"));
    ASSERT_TRUE(counter.Counts("DeleteObject"));
    LOGFONTA lf{};
    HFONT font = CreateFontIndirectA(&lf);
    {
        const WindowDc screen;
        EXPECT_EQ(counter.Balance(), 2);
    }
    DeleteObject(font);
    EXPECT_EQ(counter.Balance(), 0);
}

TEST_F(PreviewLabelTest, RepeatedStylesLeaveNoGdiObjectBehind) {
    // Paint between updates too, so the off-screen buffer is part of the count.
    auto applyMany = [&](int times) {
        for (int i = 0; i < times; ++i) {
            ApplyPreviewStyle(label_, {i % 2 == 0, i % 3 == 0, RGB(i, 255 - i, 0), i % 5 == 0 ? std::string() : "Arial",
                                       std::to_string(8 + i % 30)});
            // Painting every hundredth update counts the buffer used for drawing as well as the
            // fonts.
            if (i % 100 == 0) UpdateWindow(label_);
        }
    };
    // Before this warm-up the label may hold no font of its own. After it, each update replaces
    // exactly one owned font, so the counts below must balance.
    applyMany(10);  // the label owns its first font from here on
    // A second check through the system's own per-process count, alongside the hooked counter.
    const DWORD systemBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);  // 0 under Wine
    {
        test::GdiObjectCounter counter;
        applyMany(10000);
        EXPECT_GE(counter.Created(), 40000);  // four fonts per update (weight, italic, face, size) were counted
        EXPECT_EQ(counter.Balance(), 0);
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), systemBefore);
    EXPECT_EQ(GetObjectType(LabelFont(label_)), DWORD(OBJ_FONT));
}

// Each style gives extreme input: names and sizes 10000 bytes long, lone lead bytes, digit runs
// far beyond int range, a colour with the top byte set, and a name with an embedded NUL. Each must
// still leave a font on the label and paint without error.
TEST_F(PreviewLabelTest, BadInputNeverFails) {
    const std::string huge(10000, 'x');
    const std::string leads(10000, '\xA3');
    const std::string nines(10000, '9');
    const PreviewStyle styles[] = {
        {true, true, RGB(255, 255, 255), huge, huge},
        {false, false, 0xFFFFFFFFu, leads, leads},
        {true, false, RGB(255, 0, 0), "\xA3", "\xA3"},
        {true, false, RGB(255, 0, 0), "\xBA\xDA\xCC", "1\xA3"},  // a name ending in a lone lead byte
        {false, true, RGB(0, 0, 255), "Arial", nines},
        {false, true, RGB(0, 0, 255), "Arial", "2147483647"},
        {false, true, RGB(0, 0, 255), "Arial", "1000"},
        {false, true, RGB(0, 0, 255), std::string("A\0B", 3), "12"},
    };
    for (const PreviewStyle& style : styles) {
        ApplyPreviewStyle(label_, style);
        EXPECT_NE(LabelFont(label_), nullptr);
        UpdateWindow(label_);
        CaptureClient(label_);
    }
    ApplyPreviewStyle(nullptr, styles[0]);  // not a label: nothing happens
    ApplyPreviewStyle(host_, styles[0]);
    // A window that is not a preview label reports black, the same as a label that has never been
    // styled.
    EXPECT_EQ(GetPreviewTextColour(host_), RGB(0, 0, 0));
}

// INT_MIN is left out: Wine's MulDiv negates its arguments in 32 bits, which
// turns INT_MIN into itself, and the program never divides by anything but 72.
TEST(MulDivRounded, AgreesWithTheSystemMulDiv) {
    // 46341 is the smallest value whose square exceeds INT_MAX (46341 × 46341 = 2147488281), so
    // these products overflow 32 bits. The divisors include 0 and -72, so MulDivRounded must match
    // the system in those cases too.
    const int values[] = {0, 1, -1, 2, 3, -3, 7, 12, 72, 96, 120, 1000, 46341, -46341, 1215752191, INT_MAX, -INT_MAX};
    for (int a : values)
        for (int b : values)
            for (int c : {1, -1, 2, -2, 3, 72, -72, 0, 7, INT_MAX})
                EXPECT_EQ(MulDivRounded(a, b, c), MulDiv(a, b, c)) << a << " * " << b << " / " << c;
}

TEST(PreviewPicture, DecodesFromTheProgramResources) {
    UniqueBitmap picture = DecodePreviewPicture(GetModuleHandleW(nullptr));
    ASSERT_TRUE(picture);
    BITMAP info{};
    ASSERT_EQ(GetObjectW(picture.get(), sizeof(info), &info), int(sizeof(info)));
    EXPECT_EQ(info.bmWidth, kPictureWidth);
    // A DIB may report a negative height for top-down rows, so only the magnitude is compared.
    EXPECT_EQ(std::abs(info.bmHeight), kPictureHeight);
    // A dark scene: the average brightness is low but it is not all black.
    const Capture pixels = CaptureBitmap(picture.get(), kPictureWidth, kPictureHeight);
    double sum = 0;
    // Sums all three channels of every pixel. The mean is per channel, on the 0 to 255 scale.
    for (DWORD p : pixels.pixels) sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    const double mean = sum / (3.0 * double(pixels.pixels.size()));
    EXPECT_GT(mean, 5.0);
    EXPECT_LT(mean, 90.0);
}

TEST(PreviewPicture, AModuleWithoutThePictureGivesNothing) {
    // kernel32 carries no preview picture resource, so decoding must return an empty handle.
    EXPECT_FALSE(DecodePreviewPicture(GetModuleHandleW(L"kernel32.dll")));
}

TEST_F(PreviewLabelTest, PaintsThePictureFromTheTopLeftAndTilesIt) {
    const Capture picture = CaptureBitmap(DecodePreviewPicture(instance_).get(), kPictureWidth, kPictureHeight);
    // Empty text, so every pixel painted comes from the picture.
    HWND wide = MakeLabel(1650, 400, L"");
    const Capture painted = CaptureClient(wide);
    // Only the first copy's probes are bounded by this check. The label's size (1650 by 400, minus
    // its edges) is what keeps the far copies inside the capture.
    ASSERT_GT(painted.width, kPictureWidth + 10);
    ASSERT_GT(painted.height, kPictureHeight * 2 + 10);
    const POINT probes[] = {{0, 0}, {5, 7}, {400, 100}, {kPictureWidth - 1, kPictureHeight - 1}};
    for (POINT p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const DWORD expected = picture.At(p.x, p.y);
        EXPECT_EQ(painted.At(p.x, p.y), expected);
        EXPECT_EQ(painted.At(p.x + kPictureWidth, p.y), expected);
        EXPECT_EQ(painted.At(p.x, p.y + kPictureHeight), expected);
        EXPECT_EQ(painted.At(p.x + kPictureWidth, p.y + kPictureHeight), expected);
    }
}

// Where the painted label differs from the bare picture: the drawn text.
struct TextBox {
    // Starts inverted, so the first differing pixel sets all four edges. Empty() stays true while
    // nothing differs.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    int Height() const { return bottom - top + 1; }
};

// Finds the smallest box holding every pixel that differs from the picture. `picture` must be at
// least as large as `painted`, because both are indexed with the same x and y.
TextBox FindText(const Capture& painted, const Capture& picture) {
    TextBox box;
    for (int y = 0; y < painted.height; ++y) {
        for (int x = 0; x < painted.width; ++x) {
            if (painted.At(x, y) == picture.At(x, y)) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

int CountPixels(const Capture& painted, COLORREF colour) {
    // A COLORREF keeps red in its low byte, while a capture keeps it in bits 16 to 23. So RGB(1,
    // 2, 3) is counted as 0x010203.
    const DWORD rgb = (DWORD(GetRValue(colour)) << 16) | (DWORD(GetGValue(colour)) << 8) | GetBValue(colour);
    return int(std::count(painted.pixels.begin(), painted.pixels.end(), rgb));
}

TEST_F(PreviewLabelTest, DrawsTheTextCentredInItsColourOverThePicture) {
    const Capture picture = CaptureBitmap(DecodePreviewPicture(instance_).get(), kPictureWidth, kPictureHeight);
    const COLORREF magenta = RGB(255, 0, 255);
    ApplyPreviewStyle(label_, {true, false, magenta, "Arial", "28"});
    const Capture painted = CaptureClient(label_);
    const TextBox text = FindText(painted, picture);
    ASSERT_FALSE(text.Empty()) << "no text drawn";
    // The only change is the text: one line, in the middle, the picture everywhere else.
    EXPECT_NEAR((text.left + text.right) / 2.0, painted.width / 2.0, 3.0);
    EXPECT_NEAR((text.top + text.bottom) / 2.0, painted.height / 2.0, 8.0);
    EXPECT_LT(text.Height(), 2 * MulDiv(28, ScreenDpiY(), 72));
    EXPECT_GT(CountPixels(painted, magenta), 50);
    // The picture shows between the letters: the text has no background of its own.
    int pictureInsideText = 0;
    for (int y = text.top; y <= text.bottom; ++y)
        for (int x = text.left; x <= text.right; ++x) pictureInsideText += painted.At(x, y) == picture.At(x, y);
    // Over a quarter of the text's box must still match the picture, which would fail if the text
    // were drawn on a filled background.
    EXPECT_GT(pictureInsideText, (text.right - text.left + 1) * text.Height() / 4);
}

// Routed in place of CreateFontIndirectA while `failing` is active, so every font creation fails.
HFONT WINAPI NoFont(const LOGFONTA*) { return nullptr; }

TEST_F(PreviewLabelTest, DrawsInTheDefaultGuiFontWhenItsFontCannotBeMade) {
    const Capture picture = CaptureBitmap(DecodePreviewPicture(instance_).get(), kPictureWidth, kPictureHeight);
    const PreviewStyle large{true, false, RGB(255, 0, 255), "Arial", "28"};
    ApplyPreviewStyle(label_, large);
    HFONT own = LabelFont(label_);
    const int largeHeight = FindText(CaptureClient(label_), picture).Height();
    {
        // The route lasts only for this scope. Inside it, the label must fall back to the stock
        // font and release the font it owned.
        test::ImportRoute failing("gdi32.dll", "CreateFontIndirectA", &NoFont);
        ASSERT_TRUE(failing.Active());
        ApplyPreviewStyle(label_, large);
        EXPECT_EQ(LabelFont(label_), GetStockObject(DEFAULT_GUI_FONT));
        EXPECT_EQ(GetObjectType(own), 0u);  // the font it replaced is released all the same
        const Capture painted = CaptureClient(label_);
        const TextBox text = FindText(painted, picture);
        ASSERT_FALSE(text.Empty());
        // The stock font's text must be under half the height of the 28-point text, yet still in
        // magenta.
        EXPECT_LT(text.Height(), largeHeight / 2);  // the small default font, still in the text colour
        EXPECT_GT(CountPixels(painted, large.colour), 0);
    }
    // With the route gone, the same style must build a real 28-point font again.
    ApplyPreviewStyle(label_, large);  // the next style that can be made is used again
    EXPECT_EQ(FontOf(LabelFont(label_)).lfHeight, -MulDiv(28, ScreenDpiY(), 72));
}

}  // namespace
}  // namespace tw::ui
