#pragma once
// What the harvest needs from the window: the current value of a page's control.
// The window supplies the real reader; tests supply fakes.

#include "cfg/rgb_text.h"
#include "scheme/float_text_page.h"

namespace tw {

class ControlReader {
public:
    virtual ~ControlReader() = default;
    // Edit text of a text field's box (font name, size, priority, decay, scroll speed), as ANSI bytes.
    virtual Bytes Text(int page, StyleField field) const = 0;
    // Tick state of a flag field's check box.
    virtual bool Checked(int page, StyleField field) const = 0;
    // Current colour of a colour field's picker.
    virtual Colour ColourOf(int page, StyleField field) const = 0;
};

}  // namespace tw
