#pragma once
// The text forms of all 193 page values, as the configuration file takes them.

#include <array>

#include "scheme/float_text_page.h"

namespace tw {

class SchemeTexts {
public:
    // The text of a field the page has. Asking for a field the page lacks is a
    // caller's error and throws std::logic_error.
    const Bytes& Get(int page, StyleField field) const;
    void Set(int page, StyleField field, Bytes text);

    // Empties every text and gives its storage back.
    void Release();

private:
    std::array<std::array<Bytes, kStyleFieldCount>, kPageCount> texts_{};
};

}  // namespace tw
