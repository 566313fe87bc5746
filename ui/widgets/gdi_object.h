#pragma once
// Sole owner of one GDI object (font, bitmap, brush): deleted when replaced or destroyed.

#include "platform/unique_handle.h"

namespace tw::ui {

template <class Handle>
using GdiObject = UniqueHandle<Handle, &DeleteObject>;

using UniqueFont = GdiObject<HFONT>;
using UniqueBitmap = GdiObject<HBITMAP>;
using UniqueBrush = GdiObject<HBRUSH>;

}  // namespace tw::ui
