#pragma once
// A stand-in for the GBK code page: checks the lead/trail byte structure and converts
// ASCII and a handful of Chinese characters; anything else has no form in it.

#include <map>

#include "cfg/ansi_code_page.h"

namespace tw::test {

class FakeGbk : public AnsiCodePage {
public:
    bool IsWhole(std::string_view bytes) const override {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b < 0x80) continue;
            if (b == 0x80 || b == 0xFF || i + 1 == bytes.size()) return false;
            const auto t = static_cast<unsigned char>(bytes[++i]);
            if (t < 0x40 || t == 0x7F || t == 0xFF) return false;
        }
        return true;
    }
    std::optional<Bytes> FromUtf16(std::u16string_view text) const override {
        static const std::map<char16_t, Bytes> kChinese = {
            {u'微', "\xCE\xA2"}, {u'软', "\xC8\xED"}, {u'雅', "\xD1\xC5"},
            {u'黑', "\xBA\xDA"}, {u'宋', "\xCB\xCE"}, {u'体', "\xCC\xE5"},
        };
        Bytes out;
        for (char16_t c : text) {
            if (c < 0x80) {
                out += char(c);
            } else if (auto it = kChinese.find(c); it != kChinese.end()) {
                out += it->second;
            } else {
                return std::nullopt;
            }
        }
        return out;
    }
};

}  // namespace tw::test
