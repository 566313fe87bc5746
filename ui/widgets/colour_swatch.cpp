/*
 * Paints solid fills, frames and colour swatches through the DC's stock brush, and buffers drawing
 * in an off-screen bitmap. FillSolid puts back the DC brush colour it replaced, FrameSolid paints
 * four edge strips with it, and DrawSwatch frames a rectangle before filling its inside with the
 * colour's RGB part. BufferedCanvas makes a memory DC and bitmap, keeps the bitmap selected for as
 * long as it lives, and copies the bitmap to the target when it is destroyed.
 */
#include "ui/widgets/colour_swatch.h"

namespace tw::ui {

COLORREF BlendColours(COLORREF colour, COLORREF background) {
    // The +1 rounds halves up: 200 and 101 give 151.
    auto half = [](BYTE a, BYTE b) { return BYTE((a + b + 1) / 2); };
    return RGB(half(GetRValue(colour), GetRValue(background)), half(GetGValue(colour), GetGValue(background)),
               half(GetBValue(colour), GetBValue(background)));
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    COLORREF old = SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, old);
}

void FrameSolid(HDC dc, const RECT& rect, COLORREF colour, int thickness) {
    // The side strips stop short of the top and bottom strips, so no corner is filled twice; with
    // thickness 1 on a 10-row rectangle, the sides cover rows 1 to 8.
    const RECT edges[] = {
        {rect.left, rect.top, rect.right, rect.top + thickness},
        {rect.left, rect.bottom - thickness, rect.right, rect.bottom},
        {rect.left, rect.top + thickness, rect.left + thickness, rect.bottom - thickness},
        {rect.right - thickness, rect.top + thickness, rect.right, rect.bottom - thickness},
    };
    for (const RECT& edge : edges) FillSolid(dc, edge, colour);
}

void DrawSwatch(HDC dc, const RECT& rect, COLORREF fill, COLORREF frame) {
    FrameSolid(dc, rect, frame);
    RECT inner = rect;
    // Shrinks by one pixel on each side, which matches the frame's default thickness of 1.
    InflateRect(&inner, -1, -1);
    FillSolid(dc, inner, SwatchRgb(fill));
}

BufferedCanvas::BufferedCanvas(HDC target, const RECT& area) : target_(target), area_(area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // With an empty or inverted area, drawing_ stays empty, so Dc() returns the target and the
    // destructor copies nothing.
    if (width <= 0 || height <= 0) return;
    memory_.reset(CreateCompatibleDC(target));
    if (!memory_) return;
    bitmap_.reset(CreateCompatibleBitmap(target, width, height));
    if (!bitmap_) {
        memory_.reset();
        return;
    }
    drawing_.emplace(memory_.get(), bitmap_.get());
    // Drawing code uses the target's coordinates; shift them onto the bitmap.
    SetViewportOrgEx(memory_.get(), -area.left, -area.top, nullptr);
}

BufferedCanvas::~BufferedCanvas() {
    if (!drawing_) return;
    // The source point is the area's corner because the viewport origin maps it onto the bitmap's
    // pixel (0, 0).
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, memory_.get(),
           area_.left, area_.top, SRCCOPY);
}

}  // namespace tw::ui
