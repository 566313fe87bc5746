#pragma once
// What reading a file back needs from the system's ANSI code page. The platform
// answers with the real code page; tests hand in a stand-in.

#include <optional>
#include <string_view>

#include "scheme/float_text_page.h"

namespace tw {

class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;
    // True when the bytes are whole characters of the code page: no lone lead byte,
    // no pair the code page does not map.
    virtual bool IsWhole(std::string_view bytes) const = 0;
    // The text (UTF-16 code units) in the code page, or nothing when one of its
    // characters has no exact form there (no look-alike is accepted).
    virtual std::optional<Bytes> FromUtf16(std::u16string_view text) const = 0;
};

}  // namespace tw
