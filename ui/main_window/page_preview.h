#pragma once
// A page's preview follows the page's five font controls.

#include "ui/main_window/control_directory.h"
#include "ui/widgets/preview_label.h"

namespace tw::ui {

// Reads the page's bold, italic, colour, font-name and size controls.
PreviewStyle ReadPreviewStyle(const ControlDirectory& controls, int page);

// Restyles the page's preview label from those controls.
void UpdatePagePreview(const ControlDirectory& controls, int page);

}  // namespace tw::ui
