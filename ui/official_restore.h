#pragma once
// Writes the official values of one page into its controls.

#include "ui/control_directory.h"

namespace tw::ui {

// Sets the page's controls in the fixed order of a restore: font name, bold, italic,
// size, then the colours, outline and texts. Disabled controls are written like the rest.
void WriteOfficialValues(const ControlDirectory& controls, int page);

}  // namespace tw::ui
