#pragma once
// The system's ANSI code page (CP_ACP) as reading a file back needs it.

#include "cfg/ansi_code_page.h"

namespace tw {

class SystemCodePage : public AnsiCodePage {
public:
    bool IsWhole(std::string_view bytes) const override;
    std::optional<Bytes> FromUtf16(std::u16string_view text) const override;
};

}  // namespace tw
