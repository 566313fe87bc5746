#pragma once
// The bold Chinese fonts of the field labels and the usage window's statement.

#include <string_view>

#include "ui/widgets/gdi_object.h"

namespace tw::ui {

// A bold font of the GB2312 character set: `face`, character height `height` pixels.
inline UniqueFont CreateBoldGbFont(std::wstring_view face, int height) {
    LOGFONTW font{};
    font.lfHeight = -height;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = GB2312_CHARSET;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace tw::ui
