#pragma once
// The values of the 21 pages, in the form their controls hold them. Three sources answer:
// the window's controls (what the harvest reads), the official values, and a file read
// back; tests supply fakes.

#include "cfg/rgb_text.h"
#include "scheme/float_text_page.h"

namespace tw {

class PageValues {
public:
    virtual ~PageValues() = default;
    // Edit text of a text field's box (font name, size, priority, decay, scroll speed), as ANSI bytes.
    virtual Bytes Text(int page, StyleField field) const = 0;
    // Tick state of a flag field's check box.
    virtual bool Checked(int page, StyleField field) const = 0;
    // Current colour of a colour field's picker.
    virtual Colour ColourOf(int page, StyleField field) const = 0;
};

}  // namespace tw
