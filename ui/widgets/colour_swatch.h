#pragma once
// Drawing pieces shared by the colour picker and its palette: an off-screen canvas
// that keeps repaints free of flicker, and the framed colour swatch both of them show.

#include <windows.h>

#include <optional>

#include "platform/dc_scope.h"
#include "platform/unique_handle.h"
#include "ui/widgets/gdi_object.h"

namespace tw::ui {

// The colour a swatch shows: the RGB part only. The top byte of a COLORREF selects
// palette modes in GDI, which a plain colour value must not trigger.
constexpr COLORREF SwatchRgb(COLORREF colour) { return colour & 0x00FFFFFF; }

// Half-way between the colour and `background`, channel by channel: a disabled swatch.
COLORREF BlendColours(COLORREF colour, COLORREF background);

// Solid fills and frames through the DC brush, so painting creates no brush of its own.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
void FrameSolid(HDC dc, const RECT& rect, COLORREF colour, int thickness = 1);

// The colour inside a one-pixel frame.
void DrawSwatch(HDC dc, const RECT& rect, COLORREF fill, COLORREF frame);

// Paints into a bitmap the size of `area` and copies it to the target when it goes
// out of scope. Falls back to the target itself when no bitmap can be made.
class BufferedCanvas {
public:
    BufferedCanvas(HDC target, const RECT& area);
    ~BufferedCanvas();
    BufferedCanvas(const BufferedCanvas&) = delete;
    BufferedCanvas& operator=(const BufferedCanvas&) = delete;

    HDC Dc() const { return drawing_ ? memory_.get() : target_; }

private:
    HDC target_;
    RECT area_;
    // Released in reverse: the bitmap is selected out, then deleted, then the DC.
    UniqueMemoryDc memory_;
    UniqueBitmap bitmap_;
    std::optional<SelectedObject> drawing_;
};

}  // namespace tw::ui
