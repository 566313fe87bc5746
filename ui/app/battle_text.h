#pragma once
// How the battle preview draws one floating text: the page's style read as the static preview
// reads it, the glyph outlines taken from the window system's font mapper, and the text with
// its shadow, outline and fill rasterised, anti-aliased, into a sprite.

#include <windows.h>

#include <compare>
#include <string>
#include <vector>

#include "cfg/page_values.h"
#include "ui/app/battle_pixels.h"
#include "ui/widgets/gdi_object.h"

namespace tw::ui {

// Sizes above this many points are drawn at it, to keep frames fast.
inline constexpr int kLargestBattlePoints = 96;

// What one page's texts look like at a DPI.
struct BattleFontKey {
    std::string face;  // ANSI bytes, after the fallback for an empty or over-long name
    bool bold = false;
    bool italic = false;
    int height = 0;  // the logical-font height at the DPI, as the static preview computes it
    auto operator<=>(const BattleFontKey&) const = default;
};

struct BattleTextStyle {
    BattleFontKey font;
    Colour colour = 0;
    bool outline = false;
    Colour outlineColour = 0;
    Colour shadowColour = 0;
    int dpi = 96;
    auto operator<=>(const BattleTextStyle&) const = default;
};

// The page's values as they are now, at `dpi`.
BattleTextStyle ReadBattleTextStyle(const PageValues& values, int page, int dpi);

// A font of the key, made larger by kGlyphOversampling so that the outlines the mapper gives
// in whole device units keep a quarter-pixel's precision; the mapper picks the substitute for
// a face the system lacks, exactly as it does for the static preview.
struct BattleFont {
    UniqueFont font;
};
inline constexpr int kGlyphOversampling = 4;
BattleFont CreateBattleFont(const BattleFontKey& key);

// A text's glyph outlines in device pixels at the key's size, with the text's cell: its advance
// width and its height from the top of the cell to the bottom of the descent.
struct GlyphPath {
    std::vector<POINT> points;  // at kGlyphOversampling times the size
    std::vector<BYTE> types;    // PT_MOVETO, PT_LINETO, PT_BEZIERTO, PT_CLOSEFIGURE
    double cellWidth = 0;
    double cellHeight = 0;
};
// `dc` is any memory DC; the font is selected for the call only.
GlyphPath MakeGlyphPath(HDC dc, const BattleFont& font, const std::wstring& text);

// The text at `scale` (1, or more while a critical text pops): the shadow offset 2 px right and
// down, the outline a 2 px stroke of the glyph path (1 px showing outside the glyphs), the
// fill on top; every length is at 96 DPI and grows with the style's DPI. GDI+ must be started.
Sprite RasteriseText(const GlyphPath& path, const BattleTextStyle& style, double scale);

}  // namespace tw::ui
