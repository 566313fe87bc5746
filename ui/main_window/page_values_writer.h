#pragma once
// The one place that writes page values into a page's controls: a restore writes the
// official scheme through it, and a file read back writes its scheme the same way.

#include "cfg/page_values.h"
#include "ui/main_window/control_directory.h"

namespace tw::ui {

// Sets the page's controls from `values` in the fixed order of a restore: font name,
// bold, italic, size, then the colours, outline and texts. Disabled controls (the
// shadow colours, page 2's priority) are written like the rest. With `only`, just those
// of the page's fields are written, as an undo puts back the values its step changed.
void WritePageValues(const ControlDirectory& controls, int page, const PageValues& values,
                     FieldSet only = FieldSet(~FieldSet(0)));

}  // namespace tw::ui
