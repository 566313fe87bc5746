#include "cfg/profile_reader.h"

#include <string>
#include <unordered_map>

namespace tw {
namespace {

constexpr std::string_view kSection = "floatingtext";
constexpr std::size_t kLongestKey = 64;

template <typename Ch>
bool IsBlank(Ch c) {
    return c == Ch(' ') || c == Ch('\t');
}

template <typename Ch>
std::basic_string_view<Ch> Trim(std::basic_string_view<Ch> s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The name in lower-case ASCII, or empty when it holds anything else or is too long
// to be one of the keys.
template <typename Ch>
std::string LowerAscii(std::basic_string_view<Ch> name) {
    if (name.size() > kLongestKey) return {};
    std::string lower(name.size(), '\0');
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Ch>>(name[i]));
        if (c == 0 || c > 0x7F) return {};
        lower[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
    }
    return lower;
}

// Lower-cased key -> position in CfgSlots(), built once.
const std::unordered_map<std::string, std::size_t>& KeyIndex() {
    static const auto index = [] {
        std::unordered_map<std::string, std::size_t> map;
        const auto slots = CfgSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) map.emplace(LowerAscii(slots[i].key), i);
        return map;
    }();
    return index;
}

// The platform's profile reader drops one pair of matching quotes, single or double,
// around the whole value; a lone or unmatched quote stays.
template <typename Ch>
std::basic_string_view<Ch> Unquoted(std::basic_string_view<Ch> s) {
    if (s.size() >= 2 && (s.front() == Ch('"') || s.front() == Ch('\'')) && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Walks the lines of the text; `take` turns a raw value into a found value.
template <typename Ch, typename Take>
FoundValues Scan(std::basic_string_view<Ch> text, Take take) {
    FoundValues out;
    const auto& index = KeyIndex();
    bool seen = false, inside = false;
    int found = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != Ch('\r') && text[end] != Ch('\n')) ++end;
        std::basic_string_view<Ch> line = text.substr(pos, end - pos);
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == Ch('\r') && text[end + 1] == Ch('\n')) ++pos;

        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == Ch(';')) continue;
        if (line.front() == Ch('[')) {
            const std::size_t close = line.rfind(Ch(']'));
            if (close != std::basic_string_view<Ch>::npos) {
                // Only the first section of that name counts, as for the platform's reader.
                if (inside) break;
                // Blanks inside the brackets are no part of the name, as for the platform's reader.
                inside = LowerAscii(Trim(line.substr(1, close - 1))) == kSection;
                seen = seen || inside;
                continue;
            }
        }
        if (!inside) continue;
        const std::size_t equals = line.find(Ch('='));
        if (equals == std::basic_string_view<Ch>::npos) continue;
        const auto it = index.find(LowerAscii(Trim(line.substr(0, equals))));
        if (it == index.end()) continue;
        FoundValue& slot = out.values[it->second];
        if (slot.state != FoundValue::State::Missing) continue;  // the first occurrence wins
        slot = take(Unquoted(Trim(line.substr(equals + 1))));
        ++found;
    }
    if (!seen) out.refusal = CfgRefusal::NoSection;
    else if (found == 0)
        out.refusal = CfgRefusal::NoKeys;
    return out;
}

void AppendUtf16(std::u16string& out, std::uint32_t cp) {
    if (cp < 0x10000) {
        out += char16_t(cp);
    } else {
        cp -= 0x10000;
        out += char16_t(0xD800 + (cp >> 10));
        out += char16_t(0xDC00 + (cp & 0x3FF));
    }
}

// The code point of the well-formed UTF-8 sequence at `i` and its length, or length 0 when
// the bytes there are no such sequence: no overlong forms, no surrogates, nothing past U+10FFFF.
struct Utf8Char {
    std::uint32_t cp = 0;
    std::size_t length = 0;
};

Utf8Char DecodeUtf8At(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + std::size_t(extra) >= s.size()) return {};
    std::uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((c & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (c & 0x3F);
    }
    constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, std::size_t(extra) + 1};
}

// UTF-8 to UTF-16; a broken sequence becomes U+FFFD, which no ANSI code page holds.
std::u16string FromUtf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const Utf8Char c = DecodeUtf8At(s, i);
        if (c.length > 0) {
            AppendUtf16(out, c.cp);
            i += c.length;
        } else {
            out += u'\xFFFD';
            ++i;
        }
    }
    return out;
}

// Well-formed UTF-8 throughout, with at least one character beyond ASCII. Text in a
// double-byte ANSI code page almost never passes: GBK's lead bytes 0x81 to 0xFE are
// followed by trail bytes that rarely continue a UTF-8 sequence, and a GBK text with
// Chinese characters in it fails at its first or second character.
bool IsMultiByteUtf8(std::string_view s) {
    bool multiByte = false;
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char c = DecodeUtf8At(s, i);
        if (c.length == 0) return false;
        multiByte = multiByte || c.length > 1;
        i += c.length;
    }
    return multiByte;
}

std::u16string FromUtf16Bytes(std::string_view s, bool bigEndian) {
    std::u16string out(s.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto a = static_cast<unsigned char>(s[2 * i]), b = static_cast<unsigned char>(s[2 * i + 1]);
        out[i] = bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
    }
    return out;
}

FoundValues ScanWide(std::u16string_view text, const AnsiCodePage& ansi) {
    if (text.find(u'\0') != std::u16string_view::npos) return {CfgRefusal::NotText, {}};
    return Scan(text, [&](std::u16string_view value) {
        std::optional<Bytes> bytes = ansi.FromUtf16(value);
        if (!bytes) return FoundValue{FoundValue::State::NoAnsiForm, {}};
        return FoundValue{FoundValue::State::Found, std::move(*bytes)};
    });
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Nothing but a byte-order mark, blanks and line ends.
bool HoldsNothing(std::string_view file) {
    std::string_view blanks(" \t\r\n", 4);
    if (StartsWith(file, "\xEF\xBB\xBF")) {
        file.remove_prefix(3);
    } else if (StartsWith(file, "\xFF\xFE") || StartsWith(file, "\xFE\xFF")) {
        file.remove_prefix(2);
        blanks = std::string_view(" \t\r\n\0", 5);  // a UTF-16 text's own zero bytes
    }
    return file.find_first_not_of(blanks) == std::string_view::npos;
}

}  // namespace

FoundValues FindCfgValues(std::string_view file, const AnsiCodePage& ansi) {
    if (file.size() > kMaxCfgFileBytes) return {CfgRefusal::TooBig, {}};
    if (HoldsNothing(file)) return {CfgRefusal::Empty, {}};
    if (StartsWith(file, "\xFF\xFE")) return ScanWide(FromUtf16Bytes(file.substr(2), false), ansi);
    if (StartsWith(file, "\xFE\xFF")) return ScanWide(FromUtf16Bytes(file.substr(2), true), ansi);
    if (file.find('\0') != std::string_view::npos) return {CfgRefusal::NotText, {}};
    if (StartsWith(file, "\xEF\xBB\xBF")) return ScanWide(FromUtf8(file.substr(3)), ansi);
    // Editors that save UTF-8 without a mark (Notepad does by default): read as UTF-8
    // only what cannot be meant as ANSI text.
    if (IsMultiByteUtf8(file)) return ScanWide(FromUtf8(file), ansi);
    return Scan(file, [&](std::string_view value) {
        if (!ansi.IsWhole(value)) return FoundValue{FoundValue::State::NoAnsiForm, {}};
        return FoundValue{FoundValue::State::Found, Bytes(value)};
    });
}

}  // namespace tw
