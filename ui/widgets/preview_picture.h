#pragma once
// The game picture behind every preview label, decoded from the program's own resources (the
// JPEG resource PREVIEW_PICTURE) when a label first needs it, and shared by all labels. Above
// 96 DPI the labels show the twice-as-large PREVIEW_PICTURE_2X, scaled down to the DPI's size.

#include <windows.h>

#include "ui/widgets/gdi_object.h"

namespace tw::ui {

// Decodes the picture resource of the module into a 32-bit top-down bitmap; null if the
// resource is missing or cannot be decoded.
UniqueBitmap DecodePreviewPicture(HINSTANCE module);

// The 767 x 168 picture's size at `dpi`.
SIZE PreviewPictureSize(int dpi);

// The large picture scaled to `size` with the imaging component's high-quality filter; null
// if it is missing or cannot be decoded.
UniqueBitmap DecodeScaledPreviewPicture(HINSTANCE module, SIZE size);

// The decoded picture and a pattern brush that tiles it from the origin of the DC it fills.
class PreviewPicture {
public:
    explicit PreviewPicture(HINSTANCE module);

    // Makes the picture for `dpi` ready, releasing a scaled one for an earlier DPI. Every
    // label of the window is at the same DPI, so one scaled picture is kept at a time.
    void PrepareFor(int dpi);

    // The brush for `dpi`: at 96 DPI the picture as it is, else the scaled picture once it is
    // prepared, or the picture as it is where it was needed before. Null when the picture was
    // not prepared or could not be decoded.
    HBRUSH TilingBrush(int dpi) const;

private:
    void DecodeOwnSize();

    HINSTANCE module_;
    bool ownSizeDecoded_ = false;
    UniqueBitmap bitmap_;  // kept alive for as long as the brush that shows it
    UniqueBrush brush_;
    int scaledDpi_ = 0;
    UniqueBitmap scaledBitmap_;
    UniqueBrush scaledBrush_;
};

}  // namespace tw::ui
