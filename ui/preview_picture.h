#pragma once
// The game picture behind every preview label, decoded once from the program's own
// resources (the JPEG resource PREVIEW_PICTURE) and shared by all labels.

#include <windows.h>

#include "ui/gdi_object.h"

namespace tw::ui {

// Decodes the picture resource of the module into a 32-bit top-down bitmap; null if the
// resource is missing or cannot be decoded.
UniqueBitmap DecodePreviewPicture(HINSTANCE module);

// The decoded picture and a pattern brush that tiles it from the origin of the DC it fills.
class PreviewPicture {
public:
    explicit PreviewPicture(HINSTANCE module);

    // Null when the picture could not be decoded.
    HBRUSH TilingBrush() const { return brush_.get(); }

private:
    UniqueBitmap bitmap_;  // kept alive for as long as the brush that shows it
    UniqueBrush brush_;
};

}  // namespace tw::ui
