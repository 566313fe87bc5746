#pragma once
// Finds the values of the configuration text's 192 keys in a file's bytes, read
// the way the platform's profile reader reads an INI file: the first section named
// [FloatingText] (any case, blanks inside the brackets ignored), "key = value" lines,
// keys compared without regard to ASCII case, the first occurrence of a key winning,
// one pair of matching quotes around a value dropped, ';' lines as comments, and
// CR LF, LF or CR as line ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cfg/ansi_code_page.h"
#include "cfg/cfg_text.h"

namespace tw {

// Largest file that is read at all.
inline constexpr std::size_t kMaxCfgFileBytes = 1024 * 1024;

enum class CfgRefusal : std::uint8_t {
    None,
    TooBig,     // over kMaxCfgFileBytes
    Empty,      // no bytes, or nothing but a byte-order mark, blanks and line ends
    NotText,    // NUL characters (a UTF-16 file's own zero bytes excepted)
    NoSection,  // no [FloatingText] section
    NoKeys,     // a [FloatingText] section with none of the 192 keys
};

struct FoundValue {
    enum class State : std::uint8_t {
        Missing,
        Found,
        NoAnsiForm,  // present, but a character has no form in the ANSI code page
    };
    State state = State::Missing;
    Bytes text;  // the value in the ANSI code page, blanks and tabs around it and one pair of quotes removed
};

struct FoundValues {
    CfgRefusal refusal = CfgRefusal::None;            // NoKeys is decided here as well
    std::array<FoundValue, kCfgValueCount> values{};  // in the order of CfgSlots()
};

// Reads ANSI bytes as they stand; a UTF-8 file with a byte-order mark, or a UTF-16
// file (LE or BE) with one, has its values turned into the ANSI code page, and so
// does a file without a mark that is well-formed UTF-8 with at least one character
// beyond ASCII.
FoundValues FindCfgValues(std::string_view file, const AnsiCodePage& ansi);

}  // namespace tw
