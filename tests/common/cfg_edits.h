#pragma once
// Hand edits of a configuration text, and the byte forms of its encodings, shared by the
// reader's native tests and its tests against the platform's profile reader.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cfg/cfg_text.h"

namespace tw::test {

// `text` with the first `from` replaced by `to`; the test fails when `from` is absent.
inline Bytes Edit(Bytes text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, Bytes::npos) << from;
    if (at != Bytes::npos) text.replace(at, from.size(), to);
    return text;
}

inline Bytes ReplaceAll(Bytes text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != Bytes::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// UTF-16 with its byte-order mark, little- or big-endian.
inline std::string Utf16(std::u16string_view text, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char low = char(c & 0xFF), high = char(c >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

inline std::string Utf16Le(std::u16string_view text) { return Utf16(text); }
inline std::string Utf16Be(std::u16string_view text) { return Utf16(text, true); }

#ifdef _WIN32
// Windows' wide texts are UTF-16 already.
inline std::string Utf16Le(std::wstring_view text) {
    return Utf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}
#endif

}  // namespace tw::test
