// The file reader against the platform's own profile reader, and the system code page
// it converts through.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "cfg/profile_reader.h"
#include "platform/system_code_page.h"
#include "platform/text.h"
#include "tests/common/cfg_edits.h"
#include "tests/win/temp_folder.h"

namespace tw::test {
namespace {

Bytes OfficialText() {
    SchemeTexts texts;
    HarvestScheme(OfficialPageValues{}, texts);
    return BuildCfgText(texts);
}

TEST(SystemCodePage, ConvertsExactlyOrNotAtAll) {
    const SystemCodePage gbk;
    ASSERT_EQ(GetACP(), 936u) << "these tests run with the Chinese code page";
    EXPECT_TRUE(gbk.IsWhole("Arial"));
    EXPECT_TRUE(gbk.IsWhole("\xCB\xCE\xCC\xE5"));
    EXPECT_TRUE(gbk.IsWhole(""));
    EXPECT_FALSE(gbk.IsWhole("Arial\x81"));
    EXPECT_EQ(gbk.FromUtf16(u"宋体 Bold"), Bytes("\xCB\xCE\xCC\xE5 Bold"));
    EXPECT_EQ(gbk.FromUtf16(u""), Bytes());
    EXPECT_EQ(gbk.FromUtf16(u"한글"), std::nullopt);
    EXPECT_EQ(gbk.FromUtf16(u"Caf\u00E9"), Bytes("Caf\xA8\xA6")) << "GBK has its own e with acute";
    EXPECT_EQ(gbk.FromUtf16(u"Erd\u0151s"), std::nullopt) << "no look-alike o";
    EXPECT_EQ(gbk.FromUtf16(u"\xFFFD"), std::nullopt);
}

// Hand-edited files, written to disk; for every one of the 192 keys the platform's
// GetPrivateProfileStringA and the reader must give the same value, or both none.
// Values with a character the code page lacks, or a lone GBK lead byte, are left out on
// purpose: the reader calls them not understood, where the API hands back a replacement
// character (and Wine's swallows the byte after a lone lead byte into it).
TEST(CfgReaderAgreement, ReaderAndProfileApiAgreeOnHandEditedFiles) {
    const Bytes o = OfficialText();
    struct Case {
        const char* what;
        Bytes file;
        // The platform reads UTF-8 only with a mark; the reader also without one, and must
        // then give what the platform gives for the same text with the mark.
        bool platformReadsItWithAMark = false;
    };
    const auto font = [&](std::string_view value) {
        return Edit(o, "BaseFontName = Arial", "BaseFontName = " + Bytes(value));
    };
    const std::vector<Case> cases = {
        {"official", o},
        {"LF only", ReplaceAll(o, "\r\n", "\n")},
        {"CR only", ReplaceAll(o, "\r\n", "\r")},
        {"LF CR", ReplaceAll(o, "\r\n", "\n\r")},
        {"duplicate key", Edit(o, "Damage_Bold = 1", "Damage_Bold = 0\r\ndamage_bold = 1")},
        {"odd spacing", Edit(Edit(o, "Damage_Bold = 1", " \t Damage_Bold\t=\t 0 \t"), "Heal_Color    = 0 255 0",
                             "   Heal_Color=1  2\t3  ")},
        {"case of section and keys", ReplaceAll(Edit(o, "[FloatingText]", "[fLOATINGtEXT]"), "Damage_", "DAMAGE_")},
        {"comments", Edit(Edit(o, "Damage_Bold = 1", ";Damage_Bold = 0"), "Heal_Bold = 1", "  ; Heal_Bold = 0")},
        {"key without an equals sign", Edit(o, "Damage_Bold = 1", "Damage_Bold")},
        {"empty value", Edit(o, "Damage_FontSize = 9", "Damage_FontSize =")},
        {"equals sign in a value", Edit(o, "Damage_FontSize = 9", "Damage_FontSize = 9 = x ;y")},
        {"later section of the same name", o + "\r\n[FloatingText]\r\nDamage_Bold = 0\r\nscrollSpeed = 9"},
        {"keys before the section", "Damage_Bold = 0\r\n[FloatingText]\r\nHeal_Bold = 0\r\n"},
        {"keys in another section", "[FloatingText]\r\nHeal_Bold = 0\r\n[Turret]\r\nDamage_Bold = 0\r\n"},
        {"section line with text after it", "[FloatingText] ;the game's\r\nHeal_Bold = 0\r\n"},
        {"indented section line", "  [FloatingText]\r\nHeal_Bold = 0\r\n"},
        {"blank inside a key", Edit(o, "Damage_Bold = 1", "Damage _Bold = 0")},
        {"no section", "[Turret]\r\nDamage_Bold = 0\r\n"},
        {"empty", ""},
        {"truncated mid-line", o.substr(0, o.find("Score_OutlineColor = 40 2") + 25)},
        {"GBK font name", Edit(o, "Heal_FontName = Arial", "Heal_FontName = \xCB\xCE\xCC\xE5")},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + Edit(o, "Heal_FontName = Arial", "Heal_FontName = 宋体")},
        {"UTF-16 with a mark",
         Utf16Le(WidenAnsi(Edit(o, "Heal_FontName = Arial", "Heal_FontName = \xCB\xCE\xCC\xE5")))},
        {"double quotes", font("\"Times New Roman\"")},
        {"single quotes", font("'Times New Roman'")},
        {"unmatched quotes", Edit(font("\"Arial'"), "Damage_FontName =Arial", "Damage_FontName = \"Arial")},
        {"quotes inside a value", Edit(font("A\"ria\"l"), "Heal_FontName = Arial", "Heal_FontName = Ar'ial'")},
        {"quotes around blanks", Edit(font("\"  Arial \"  "), "Heal_FontName = Arial", "Heal_FontName = '\t'")},
        {"one pair of quotes only",
         Edit(font("\"'Arial'\""), "Heal_FontName = Arial", "Heal_FontName = \"\"Arial\"\"")},
        {"empty quotes and a lone quote", Edit(font("\"\""), "Heal_FontName = Arial", "Heal_FontName = \"")},
        {"quoted flag and colour",
         Edit(Edit(o, "Damage_Bold = 1", "Damage_Bold = \"0\""), "Heal_Color    = 0 255 0", "Heal_Color    = '1 2 3'")},
        {"quoted GBK name", Edit(o, "Heal_FontName = Arial", "Heal_FontName = \"\xCB\xCE\xCC\xE5\"")},
        {"blanks inside the section brackets", Edit(o, "[FloatingText]", "[ FloatingText ]")},
        {"tabs inside the section brackets", Edit(o, "[FloatingText]", "[\tfloatingtext  ]")},
        {"UTF-8 without a mark",
         Edit(Edit(o, "Heal_FontName = Arial", "Heal_FontName = 宋体"), "Damage_FontName =Arial",
              "Damage_FontName = \"微软雅黑\""),
         true},
    };
    TempFolder folder(L"tw_cfg_agree");
    const SystemCodePage ansi;
    const auto slots = CfgSlots();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for every file: the platform keeps read files cached by name.
        const std::wstring path = folder.Write(L"case" + std::to_wstring(++n) + L".cfg",
                                               c.platformReadsItWithAMark ? "\xEF\xBB\xBF" + c.file : c.file);
        const std::string ansiPath = NarrowAnsi(path);
        const FoundValues found = FindCfgValues(c.file, ansi);
        ASSERT_TRUE(found.refusal == CfgRefusal::None || found.refusal == CfgRefusal::NoSection ||
                    found.refusal == CfgRefusal::NoKeys || found.refusal == CfgRefusal::Empty);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            char value[4096];
            const std::string key(slots[i].key);
            GetPrivateProfileStringA("FloatingText", key.c_str(), "\x01none", value, sizeof(value), ansiPath.c_str());
            const FoundValue& ours = found.values[i];
            ASSERT_NE(ours.state, FoundValue::State::NoAnsiForm) << key;
            if (ours.state == FoundValue::State::Missing) EXPECT_STREQ(value, "\x01none") << key;
            else
                EXPECT_EQ(std::string(value), ours.text) << key;
        }
    }
}

}  // namespace
}  // namespace tw::test
