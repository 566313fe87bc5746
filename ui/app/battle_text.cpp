/*
 * Turns one page's values into a text style and then into a sprite. ReadBattleTextStyle gathers
 * the style, and CreateBattleFont makes a GDI font kGlyphOversampling times the key's height.
 * MakeGlyphPath records the text's outline through that font in a memory DC. RasteriseText then
 * fills the outline with GDI+ into premultiplied 32-bit pixels. Outline points stay at the
 * oversampled size until RasteriseText divides them down, which keeps sub-pixel detail.
 */
#include "ui/app/battle_text.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cfg/font_size_text.h"
#include "platform/dc_scope.h"

namespace tw::ui {
namespace {

Gdiplus::Color Opaque(Colour colour) {
    // Colour is read with red in the low byte, then green, then blue, the COLORREF layout, so
    // 0x0000FF is pure red; alpha is always full.
    return Gdiplus::Color(255, BYTE(colour & 0xFF), BYTE((colour >> 8) & 0xFF), BYTE((colour >> 16) & 0xFF));
}

BYTE GdiplusPointType(BYTE gdiType) {
    BYTE type = 0;
    // The close flag is masked off first, so a closing line or curve maps by its own kind and gets
    // the close bit added below; PT_LINETO and any unknown kind become a line point.
    switch (gdiType & ~PT_CLOSEFIGURE) {
        case PT_MOVETO: type = Gdiplus::PathPointTypeStart; break;
        case PT_BEZIERTO: type = Gdiplus::PathPointTypeBezier; break;
        default: type = Gdiplus::PathPointTypeLine; break;
    }
    if (gdiType & PT_CLOSEFIGURE) type |= Gdiplus::PathPointTypeCloseSubpath;
    return type;
}

}  // namespace

BattleTextStyle ReadBattleTextStyle(const PageValues& values, int page, int dpi) {
    BattleTextStyle style;
    style.font.face = PreviewFaceName(values.Text(page, StyleField::FontName));
    style.font.bold = values.Checked(page, StyleField::Bold);
    style.font.italic = values.Checked(page, StyleField::Italic);
    // Sizes above the cap are drawn at it: 120 points becomes 96.
    const int points = std::min(ParseFontSizeText(values.Text(page, StyleField::FontSize)), kLargestBattlePoints);
    style.font.height = PreviewFontHeight(points, dpi);
    style.colour = values.ColourOf(page, StyleField::Color);
    style.outline = values.Checked(page, StyleField::Outline);
    style.outlineColour = values.ColourOf(page, StyleField::OutlineColor);
    style.shadowColour = values.ColourOf(page, StyleField::ShadowColor);
    style.dpi = dpi;
    return style;
}

// As the static preview does: the default GUI font with weight, italic, face and height set.
BattleFont CreateBattleFont(const BattleFontKey& key) {
    LOGFONTA font{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    font.lfWeight = key.bold ? FW_BOLD : FW_DONTCARE;
    font.lfItalic = key.italic ? TRUE : FALSE;
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    // The name is zeroed and then given at most LF_FACESIZE - 1 bytes, so a long face is cut and
    // keeps its terminator.
    std::memcpy(font.lfFaceName, key.face.data(), std::min(key.face.size(), std::size_t(LF_FACESIZE - 1)));
    font.lfHeight = key.height;
    if (font.lfHeight == 0) {
        // Height 0 lets the mapper choose; ask it which em height it chose, then oversample that.
        UniqueFont chosen(CreateFontIndirectA(&font));
        TEXTMETRICW metrics{};
        const WindowDc screen;
        if (chosen && screen) {
            const SelectedObject selected(screen.get(), chosen.get());
            GetTextMetricsW(screen.get(), &metrics);
        }
        // The em height is the cell height less internal leading, negated to ask for character
        // height and kept at least 1; if no metrics could be read it becomes -1. Every height is
        // then oversampled, so -16 becomes -64.
        font.lfHeight = -std::max<LONG>(1, metrics.tmHeight - metrics.tmInternalLeading);
    }
    font.lfHeight *= kGlyphOversampling;
    return {UniqueFont(CreateFontIndirectA(&font))};
}

GlyphPath MakeGlyphPath(HDC dc, const BattleFont& font, const std::wstring& text) {
    GlyphPath path;
    if (!dc || !font.font || text.empty()) return path;
    const SelectedObject selected(dc, font.font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SIZE cell{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &cell);
    path.cellWidth = double(cell.cx) / kGlyphOversampling;
    // The cell is stored at the key's size even when the path below cannot be taken.
    path.cellHeight = double(cell.cy) / kGlyphOversampling;
    if (!BeginPath(dc)) return path;
    TextOutW(dc, 0, 0, text.c_str(), int(text.size()));
    EndPath(dc);
    // A call with no buffers returns the point count; if the second call returns a different count
    // both arrays are emptied, never left half filled.
    const int count = GetPath(dc, nullptr, nullptr, 0);
    if (count > 0) {
        path.points.resize(std::size_t(count));
        path.types.resize(std::size_t(count));
        if (GetPath(dc, path.points.data(), path.types.data(), count) != count) {
            path.points.clear();
            path.types.clear();
        }
    }
    AbortPath(dc);  // the DC keeps no path between calls
    return path;
}

Sprite RasteriseText(const GlyphPath& glyphs, const BattleTextStyle& style, double scale) {
    Sprite sprite;
    if (glyphs.points.empty()) return sprite;
    // At 144 DPI and scale 1, unit is 1.5, so the shadow offset is 3 px and the pen 3 px wide.
    const double unit = style.dpi / 96.0 * scale;  // one pixel at 96 DPI
    const double toPixels = scale / kGlyphOversampling;

    std::vector<Gdiplus::PointF> points(glyphs.points.size());
    std::vector<BYTE> types(glyphs.types.size());
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = glyphs.points[i].x * toPixels;
        const double y = glyphs.points[i].y * toPixels;
        points[i] = Gdiplus::PointF(Gdiplus::REAL(x), Gdiplus::REAL(y));
        types[i] = GdiplusPointType(glyphs.types[i]);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    const double shadowOffset = 2 * unit;
    const double margin = unit + 2;  // half the outline pen, and room for the smoothed edge
    const double left = std::floor(minX - margin);
    const double top = std::floor(minY - margin);
    // The shadow offset is added only at the right and bottom. With minX 0, maxX 40 and unit 1,
    // margin is 3, left is -3 and the width is ceil(45) + 3 = 48.
    sprite.width = int(std::ceil(maxX + shadowOffset + margin) - left);
    sprite.height = int(std::ceil(maxY + shadowOffset + margin) - top);
    // The anchor is the middle of the cell's width at the bottom of the cell, measured from the
    // sprite's top-left corner.
    sprite.anchorX = glyphs.cellWidth * scale / 2 - left;
    sprite.anchorY = glyphs.cellHeight * scale - top;
    sprite.pixels.assign(std::size_t(sprite.width) * std::size_t(sprite.height), 0);

    // Glyph outlines overlap in some fonts; the non-zero rule keeps the overlaps filled.
    Gdiplus::GraphicsPath path(points.data(), types.data(), int(points.size()), Gdiplus::FillModeWinding);
    // The bitmap draws straight into sprite.pixels, with a stride of four bytes per pixel, so
    // nothing is copied back.
    Gdiplus::Bitmap bitmap(sprite.width, sprite.height, sprite.width * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(sprite.pixels.data()));
    {
        // The Graphics lives only in this block and is flushed synchronously, so all drawing has
        // reached the pixels before the sprite is returned.
        Gdiplus::Graphics graphics(&bitmap);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        graphics.TranslateTransform(Gdiplus::REAL(-left + shadowOffset), Gdiplus::REAL(-top + shadowOffset));
        const Gdiplus::SolidBrush shadow(Opaque(style.shadowColour));
        graphics.FillPath(&shadow, &path);
        // Moving back by the shadow offset puts the outline and fill at the glyphs' own place, on
        // top of the shadow.
        graphics.TranslateTransform(Gdiplus::REAL(-shadowOffset), Gdiplus::REAL(-shadowOffset));
        if (style.outline) {
            Gdiplus::Pen pen(Opaque(style.outlineColour), Gdiplus::REAL(2 * unit));
            pen.SetLineJoin(Gdiplus::LineJoinRound);
            graphics.DrawPath(&pen, &path);
        }
        const Gdiplus::SolidBrush fill(Opaque(style.colour));
        // Drawn after the stroke, the fill covers the pen's inner half, leaving 1 unit of outline
        // outside the glyphs.
        graphics.FillPath(&fill, &path);
        graphics.Flush(Gdiplus::FlushIntentionSync);
    }
    return sprite;
}

}  // namespace tw::ui
