/*
 * Tests reading cfg text back into page values. Build harvests values into SchemeTexts and writes
 * them with BuildCfgText. ReadCfgText parses bytes, using a fake GBK code page, into a CfgReading:
 * a refusal reason, the count of understood keys, the names of missing and not-understood keys,
 * and the values. The official file is built once and edited by substring replacement to make each
 * case. Round trips check that writing what was read gives the same bytes again.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "cfg/cfg_reader.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "fake_code_page.h"
#include "tests/common/cfg_edits.h"

namespace tw {
namespace {

using F = StyleField;
using test::Edit;
using test::ReplaceAll;
using test::Utf16Be;
using test::Utf16Le;

// Turns values into file bytes by harvesting them into texts and then writing those texts.
Bytes Build(const PageValues& controls) {
    SchemeTexts texts;
    HarvestScheme(controls, texts);
    return BuildCfgText(texts);
}

const Bytes& Official() {
    // Built on first use and kept for the rest of the run; every edit-based case starts from it.
    static const Bytes text = Build(OfficialPageValues{});
    return text;
}

// Every read goes through the fake GBK code page, so UTF-8 and UTF-16 input is converted into GBK
// bytes.
CfgReading Read(std::string_view file) { return ReadCfgText(file, test::FakeGbk{}); }

TEST(CfgKeys, KeysComeFromThePageTableWithTheGamesOwnSpellings) {
    // Keys keep irregular spellings, such as "OutlineColory", and "QuestRecieved" for page 18's
    // priority beside "QuestReceived" for its font name. The reader must look up these exact
    // strings.
    EXPECT_EQ(KeyOf(1, F::FontName), "BaseFontName");
    EXPECT_EQ(KeyOf(1, F::Outline), "BaseFontOutlineSize");
    EXPECT_EQ(KeyOf(1, F::Decay), "decayTime");
    EXPECT_EQ(KeyOf(1, F::ScrollSpeed), "scrollSpeed");
    EXPECT_EQ(KeyOf(2, F::FontName), "Damage_FontName");
    EXPECT_EQ(KeyOf(5, F::OutlineColor), "ManaDamage_OutlineColory");
    EXPECT_EQ(KeyOf(10, F::Priority), "HealLoss_Priority");
    EXPECT_EQ(KeyOf(18, F::Priority), "QuestRecieved_Priority");
    EXPECT_EQ(KeyOf(18, F::FontName), "QuestReceived_FontName");
    // Asking for a key page 4 lacks throws a logic_error instead of giving an empty key.
    EXPECT_THROW(KeyOf(4, F::Decay), std::logic_error);

    const auto slots = CfgSlots();
    // 192 slots, each key unique even ignoring case, which reading keys case-insensitively depends
    // on; page 5 has no Italic slot.
    ASSERT_EQ(slots.size(), 192u);
    std::set<std::string> lower;
    for (const CfgSlot& s : slots) {
        std::string k(s.key);
        for (char& c : k) c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(lower.insert(k).second) << s.key;
        EXPECT_FALSE(s.page == 5 && s.field == F::Italic);
        // Every key stands at the start of a line of the written text, followed by its '='.
        const std::string line = "\r\n" + std::string(s.key);
        // Searching for CR LF plus the key stops a match inside a longer key. The byte after it
        // must be a blank, a tab or '=', so the key is not just a prefix of another.
        const std::size_t at = Official().find(line);
        ASSERT_NE(at, Bytes::npos) << s.key;
        const std::size_t after = at + line.size();
        EXPECT_TRUE(Official()[after] == ' ' || Official()[after] == '\t' || Official()[after] == '=') << s.key;
    }
}

TEST(CfgReader, OfficialFileReadsCompletely) {
    const CfgReading r = Read(Official());
    EXPECT_EQ(r.refusal, CfgRefusal::None);
    // All 192 slots are understood, so the official file is the baseline every edited case is
    // measured against.
    EXPECT_EQ(r.understood, 192);
    EXPECT_TRUE(r.missing.empty());
    EXPECT_TRUE(r.notUnderstood.empty());
    EXPECT_EQ(Build(r.values), Official());
    EXPECT_TRUE(r.values.Checked(20, F::Outline));  // the game's outline size 2 ticks the box
}

// Hand-edited and hostile files: what is refused, how many values are read, and one
// value that shows the rule.
TEST(CfgReader, HandEditedAndHostileFiles) {
    // A value checked after harvesting, compared as the harvest writes it, not as it stands in the
    // file.
    struct Probe {
        int page;
        F field;
        std::string_view text;  // as the harvest would give it
    };
    struct Case {
        std::string name;
        Bytes file;
        // The reason the whole file is rejected, or None.
        CfgRefusal refusal;
        // How many of the 192 slots got a usable value; missing and not-understood slots make up
        // the rest.
        int understood;
        std::vector<Probe> probes;
    };
    // Each Edit replaces an exact substring of the official text, so search strings must match its
    // spacing, such as "Damage_FontName =Arial" with no blank after '='.
    const Bytes& o = Official();
    // cut ends the text in the middle of Score_OutlineColor's value. The truncated case expects
    // page 21 to keep its official colour and 189 keys understood.
    const std::size_t cut = o.find("Score_OutlineColor = 40 2") + std::string_view("Score_OutlineColor = 40 2").size();
    // padded is exactly kMaxCfgFileBytes long: the official text, a CR LF, then ';' comment bytes
    // filling the rest. One byte more is refused as TooBig.
    const Bytes padded = o + "\r\n" + Bytes(kMaxCfgFileBytes - o.size() - 2, ';');
    const std::vector<Case> cases = {
        {"empty", "", CfgRefusal::Empty, 0, {}},
        {"only blank lines", " \r\n\t\n\r\n", CfgRefusal::Empty, 0, {}},
        {"only a UTF-8 mark", "\xEF\xBB\xBF", CfgRefusal::Empty, 0, {}},
        {"only a UTF-16 mark and a line end", Utf16Le(u"\r\n"), CfgRefusal::Empty, 0, {}},
        {"only zero bytes", Bytes(4, '\0'), CfgRefusal::NotText, 0, {}},
        {"just over one MiB", padded + ";", CfgRefusal::TooBig, 0, {}},
        {"exactly one MiB", padded, CfgRefusal::None, 192, {}},
        {"binary",
         Bytes("\x7F"
               "ELF\x02\x01\x01\0\0\0",
               10) +
             o,
         CfgRefusal::NotText,
         0,
         {}},
        {"one NUL inside", Edit(o, "Damage_Bold = 1", Bytes("Damage_Bold = \0", 15)), CfgRefusal::NotText, 0, {}},
        {"UTF-16 without a mark", Utf16Le(u"[FloatingText]\r\nDamage_Bold = 0").substr(2), CfgRefusal::NotText, 0, {}},
        {"no section", "[Turret]\r\nDamage_Bold = 0\r\n", CfgRefusal::NoSection, 0, {}},
        {"section named with a blank", "[Floating Text]\r\nDamage_Bold = 0", CfgRefusal::NoSection, 0, {}},
        {"blanks inside the brackets", Edit(o, "[FloatingText]", "[ FloatingText ]"), CfgRefusal::None, 192, {}},
        {"tabs inside the brackets", Edit(o, "[FloatingText]", "[\tfloatingtext  ]"), CfgRefusal::None, 192, {}},
        {"double quotes",
         Edit(o, "BaseFontName = Arial", "BaseFontName = \"Times New Roman\""),
         CfgRefusal::None,
         192,
         {{1, F::FontName, "Times New Roman"}}},
        {"single quotes",
         Edit(o, "BaseFontName = Arial", "BaseFontName = 'Times New Roman'"),
         CfgRefusal::None,
         192,
         {{1, F::FontName, "Times New Roman"}}},
        {"unmatched quotes stay",
         Edit(Edit(o, "BaseFontName = Arial", "BaseFontName = \"Arial'"), "Damage_FontName =Arial",
              "Damage_FontName = \"Arial"),
         CfgRefusal::None,
         192,
         {{1, F::FontName, "\"Arial'"}, {2, F::FontName, "\"Arial"}}},
        {"quotes inside a value stay",
         Edit(o, "BaseFontName = Arial", "BaseFontName = A\"ria\"l"),
         CfgRefusal::None,
         192,
         {{1, F::FontName, "A\"ria\"l"}}},
        {"quotes keep the blanks they enclose",
         Edit(o, "BaseFontName = Arial", "BaseFontName = \" Arial \" "),
         CfgRefusal::None,
         192,
         {{1, F::FontName, " Arial "}}},
        {"only one pair goes",
         Edit(o, "BaseFontName = Arial", "BaseFontName = \"'Arial'\""),
         CfgRefusal::None,
         192,
         {{1, F::FontName, "'Arial'"}}},
        {"empty quotes and a lone quote",
         Edit(Edit(o, "BaseFontName = Arial", "BaseFontName = \"\""), "Damage_FontName =Arial", "Damage_FontName = '"),
         CfgRefusal::None,
         192,
         {{1, F::FontName, ""}, {2, F::FontName, "'"}}},
        {"quoted flag and colour",
         Edit(Edit(o, "Damage_Bold = 1", "Damage_Bold = \"0\""), "Heal_Color    = 0 255 0", "Heal_Color    = '1 2 3'"),
         CfgRefusal::None,
         192,
         {{2, F::Bold, "0"}, {3, F::Color, "1 2 3"}}},
        {"UTF-8 without a mark",
         Edit(Edit(o, "Heal_FontName = Arial", "Heal_FontName = 宋体"), "Damage_FontName =Arial",
              "Damage_FontName =微软雅黑"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "\xCB\xCE\xCC\xE5"}, {2, F::FontName, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA"}}},
        {"UTF-8 without a mark, LF only, quoted",
         ReplaceAll(Edit(o, "Heal_FontName = Arial", "Heal_FontName = \"宋体\""), "\r\n", "\n"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "\xCB\xCE\xCC\xE5"}}},
        {"UTF-8 without a mark, character outside the code page",
         Edit(o, "Heal_FontName = Arial", "Heal_FontName = 한"),
         CfgRefusal::None,
         191,
         {{3, F::FontName, "Arial"}}},
        {"UTF-8 only in a comment", Edit(o, "[FloatingText]", "[FloatingText]\r\n; 宋体"), CfgRefusal::None, 192, {}},
        {"UTF-8 broken once is ANSI",
         Edit(Edit(o, "Heal_FontName = Arial", "Heal_FontName = 宋体"), "Damage_FontName =Arial",
              "Damage_FontName =\xCB\xCE"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "宋体"}, {2, F::FontName, "\xCB\xCE"}}},
        {"overlong UTF-8 form is ANSI",
         Edit(o, "Heal_FontName = Arial", "Heal_FontName = \xC1\xA5\xCA\xE9"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "\xC1\xA5\xCA\xE9"}}},
        {"UTF-8 surrogate is ANSI",
         Edit(o, "Heal_FontName = Arial", "Heal_FontName = \xED\xA0\xB0\xED\xA0\xB0"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "\xED\xA0\xB0\xED\xA0\xB0"}}},
        {"section without keys", "[FloatingText]\r\nmaxItems = 20\r\nDamage_Bold\r\n", CfgRefusal::NoKeys, 0, {}},
        {"keys only in another section", "[Hacks]\r\nDamage_Bold = 0\r\n[FloatingText]\r\n", CfgRefusal::NoKeys, 0, {}},
        {"one key", "[FloatingText]\r\nDamage_Bold = 0", CfgRefusal::None, 1, {{2, F::Bold, "0"}, {3, F::Bold, "1"}}},
        {"truncated mid-line", o.substr(0, cut), CfgRefusal::None, 189, {{21, F::OutlineColor, "40 20 0"}}},
        {"lone GBK lead byte in a value",
         Edit(o, "Damage_FontName =Arial", "Damage_FontName =Arial\x81"),
         CfgRefusal::None,
         191,
         {{2, F::FontName, "Arial"}}},
        {"lone GBK lead byte at the end", o + "\r\n\xB0", CfgRefusal::None, 192, {}},
        {"whole GBK name",
         Edit(o, "Heal_FontName = Arial", "Heal_FontName = \xCB\xCE\xCC\xE5"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "\xCB\xCE\xCC\xE5"}}},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF" + Edit(o, "Heal_FontName = Arial", "Heal_FontName = 宋体"),
         CfgRefusal::None,
         192,
         {{3, F::FontName, "\xCB\xCE\xCC\xE5"}}},
        {"UTF-8 character outside the code page",
         "\xEF\xBB\xBF" + Edit(o, "Heal_FontName = Arial", "Heal_FontName = 한"),
         CfgRefusal::None,
         191,
         {{3, F::FontName, "Arial"}, {4, F::FontName, "Arial"}}},
        {"broken UTF-8",
         "\xEF\xBB\xBF" + Edit(o, "Heal_FontName = Arial", "Heal_FontName = \xE5\xAE"),
         CfgRefusal::None,
         191,
         {{3, F::FontName, "Arial"}}},
        {"UTF-16 LE with a mark",
         Utf16Le(u"[FloatingText]\r\nHeal_FontName = 微软雅黑\r\nHeal_Bold = 0\r\n"),
         CfgRefusal::None,
         2,
         {{3, F::FontName, "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA"}, {3, F::Bold, "0"}}},
        {"UTF-16 BE with a mark",
         Utf16Be(u"[FloatingText]\nHeal_FontName = 宋体\n"),
         CfgRefusal::None,
         1,
         {{3, F::FontName, "\xCB\xCE\xCC\xE5"}}},
        {"UTF-16 LE odd last byte",
         Utf16Le(u"[FloatingText]\rHeal_Bold = 0") + "\x01",
         CfgRefusal::None,
         1,
         {{3, F::Bold, "0"}}},
        {"UTF-16 LE character outside the code page",
         Utf16Le(u"[FloatingText]\r\nHeal_FontName = Ж\r\nHeal_Bold = 0"),
         CfgRefusal::None,
         1,
         {{3, F::FontName, "Arial"}}},
        {"duplicate key: the first wins",
         Edit(o, "Damage_Bold = 1", "Damage_Bold = 0\r\nDAMAGE_BOLD = 1"),
         CfgRefusal::None,
         192,
         {{2, F::Bold, "0"}}},
        {"later duplicate ignored",
         o + "\r\n[FloatingText]\r\nDamage_Bold = 0\r\nscrollSpeed = 9",
         CfgRefusal::None,
         192,
         {{2, F::Bold, "1"}, {1, F::ScrollSpeed, "45"}}},
        {"odd spacing",
         Edit(Edit(o, "Damage_Bold = 1", " \t Damage_Bold\t=\t 0 \t"), "Heal_Color    = 0 255 0", "Heal_Color=1  2\t3"),
         CfgRefusal::None,
         192,
         {{2, F::Bold, "0"}, {3, F::Color, "1 2 3"}}},
        {"blank inside a key",
         Edit(o, "Damage_Bold = 1", "Damage _Bold = 0"),
         CfgRefusal::None,
         191,
         {{2, F::Bold, "1"}}},
        {"LF only", ReplaceAll(o, "\r\n", "\n"), CfgRefusal::None, 192, {}},
        {"CR only", ReplaceAll(o, "\r\n", "\r"), CfgRefusal::None, 192, {}},
        {"LF CR", ReplaceAll(o, "\r\n", "\n\r"), CfgRefusal::None, 192, {}},
        {"commented-out key",
         Edit(o, "Damage_Bold = 1", ";Damage_Bold = 0"),
         CfgRefusal::None,
         191,
         {{2, F::Bold, "1"}}},
        {"case of section and keys",
         ReplaceAll(Edit(o, "[FloatingText]", "[fLOATINGtEXT]"), "Damage_", "dAMAGE_"),
         CfgRefusal::None,
         192,
         {}},
        {"text after the equals sign",
         Edit(o, "Damage_FontSize = 9", "Damage_FontSize = 9 = nine ;x"),
         CfgRefusal::None,
         192,
         {{2, F::FontSize, "9 = nine ;x"}}},
        {"empty text",
         Edit(o, "Damage_FontSize = 9", "Damage_FontSize ="),
         CfgRefusal::None,
         192,
         {{2, F::FontSize, ""}}},
        {"flags",
         Edit(Edit(Edit(o, "Damage_Bold = 1", "Damage_Bold = 00"), "Heal_Bold = 1", "Heal_Bold = -3"),
              "Dodge_OutlineSize = 1", "Dodge_OutlineSize = 0"),
         CfgRefusal::None,
         192,
         {{2, F::Bold, "0"}, {3, F::Bold, "1"}, {6, F::Outline, "0"}}},
        {"flags not understood",
         Edit(Edit(o, "Damage_Bold = 1", "Damage_Bold = yes"), "Heal_Bold = 1", "Heal_Bold = 1.0"),
         CfgRefusal::None,
         190,
         {{2, F::Bold, "1"}}},
        {"colours not understood",
         Edit(Edit(Edit(Edit(o, "Damage_Color    = 200 0 70", "Damage_Color    = 256 0 70"), "Heal_Color    = 0 255 0",
                        "Heal_Color    = 0 255"),
                   "ManaHeal_Color    = 100 150 255", "ManaHeal_Color    = 1 2 3 4"),
              "Dodge_Color    = 100 200 255", "Dodge_Color    = -1 2 3"),
         CfgRefusal::None,
         188,
         {{2, F::Color, "200 0 70"}, {3, F::Color, "0 255 0"}}},
        {"leading zeros in a colour",
         Edit(o, "Damage_Color    = 200 0 70", "Damage_Color    = 200 000 070"),
         CfgRefusal::None,
         192,
         {{2, F::Color, "200 0 70"}}},
    };
    // A BOM means UTF-8 or UTF-16, as does markless text whose every multibyte sequence is
    // well-formed UTF-8; these are converted into the code page. One broken, overlong or surrogate
    // sequence makes a markless file ANSI, read byte for byte. A value holding a character the
    // code page lacks, broken UTF-8 after a mark, or a lone GBK lead byte is not understood and
    // keeps its official value. A lone lead byte on a line of its own changes nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys match ignoring case and surrounding blanks, but a blank inside a key makes it
        // unknown. CR, LF, CR LF or LF CR each end a line, and a ';' line is a comment. The first
        // of duplicate keys wins even across a repeated section. A value is everything after the
        // first '=', trimmed. A flag is an integer, zero off and for example -3 on, while "yes"
        // and "1.0" are not understood. A colour needs exactly three whole numbers from 0 to 255;
        // leading zeros are accepted and dropped on writing.
        const CfgReading r = Read(c.file);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.understood, c.understood);
        // A read file accounts for all 192 slots across understood, missing and not understood; a
        // refused file reports none.
        EXPECT_EQ(r.understood + r.missing.size() + r.notUnderstood.size(), c.refusal == CfgRefusal::None ? 192u : 0u);
        SchemeTexts texts;
        HarvestScheme(r.values, texts);
        for (const Probe& p : c.probes) EXPECT_EQ(texts.Get(p.page, p.field), p.text) << p.page;
        // A refused file leaves the values official, so writing them gives the official bytes.
        if (c.refusal != CfgRefusal::None) {
            EXPECT_EQ(Build(r.values), Official());
        }
    }
}

// GBK files must stay GBK: the font names players use, in GBK, are never well-formed
// UTF-8, so the program's own output reads back byte for byte.
TEST(CfgReader, GbkFontNamesAreNotTakenForUtf8) {
    const char* const kNames[] = {
        "\xCB\xCE\xCC\xE5",                          // 宋体
        "\xBA\xDA\xCC\xE5",                          // 黑体
        "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA",          // 微软雅黑
        "\xBF\xAC\xCC\xE5",                          // 楷体
        "\xB7\xC2\xCB\xCE",                          // 仿宋
        "\xD0\xC2\xCB\xCE\xCC\xE5",                  // 新宋体
        "\xC1\xA5\xCA\xE9",                          // 隶书
        "\xD3\xD7\xD4\xB2",                          // 幼圆
        "\xBB\xAA\xCE\xC4\xCF\xB8\xBA\xDA",          // 华文细黑
        "\xBB\xAA\xCE\xC4\xD0\xD0\xBF\xAC",          // 华文行楷
        "\xBB\xAA\xCE\xC4\xE7\xFA\xE7\xEA",          // 华文琥珀
        "\xB7\xBD\xD5\xFD\xD2\xA6\xCC\xE5",          // 方正姚体
        "\xB5\xC8\xCF\xDF",                          // 等线
        "\xCE\xA2\xC8\xED\xD5\xFD\xBA\xDA\xCC\xE5",  // 微软正黑体
        "\xCE\xC4\xC8\xAA\xE6\xE4\xD5\xFD\xBA\xDA",  // 文泉驿正黑
        "\xCB\xBC\xD4\xB4\xBA\xDA\xCC\xE5",          // 思源黑体
        "\xBF\xAC\xCC\xE5_GB2312",                   // 楷体_GB2312
        "\xC6\xBB\xB7\xBD",                          // 苹方
    };
    FilePageValues all = FilePageValues::Official();
    int page = 0;
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        FilePageValues one = FilePageValues::Official();
        one.SetText(2, F::FontName, name);
        // Each name alone on page 2 must keep every slot understood and write back unchanged, so
        // no name was converted as if it were UTF-8.
        const CfgReading r = Read(Build(one));
        EXPECT_EQ(r.understood, 192);
        EXPECT_EQ(Build(r.values), Build(one));
        // page++ % kPageCount + 1 cycles through page numbers 1 to kPageCount; with more names
        // than pages, later names overwrite earlier ones.
        all.SetText(page++ % kPageCount + 1, F::FontName, name);
    }
    const Bytes saved = Build(all);
    EXPECT_EQ(Build(Read(saved).values), saved);
}

TEST(CfgReader, MissingAndNotUnderstoodKeysAreNamedInFileOrder) {
    // Two whole lines are removed along with their preceding CR LF, and one colour is made
    // unreadable, so 192 − 3 = 189. Missing names come in file order, Damage_Decay before
    // Heal_Bold, not in edit order.
    Bytes file = Edit(Official(), "\r\nHeal_Bold = 1", "");
    file = Edit(file, "\r\nDamage_Decay=1.4", "");
    file = Edit(file, "Dodge_Color    = 100 200 255", "Dodge_Color    = blue");
    const CfgReading r = Read(file);
    EXPECT_EQ(r.understood, 189);
    EXPECT_EQ(r.missing, (std::vector<std::string_view>{"Damage_Decay", "Heal_Bold"}));
    EXPECT_EQ(r.notUnderstood, (std::vector<std::string_view>{"Dodge_Color"}));
}

// Random valid GBK text without line breaks, without blanks or tabs at either end, and
// not enclosed in a pair of quotes, which the platform's reader would drop.
Bytes RandomText(std::mt19937& rng) {
    // Lead bytes B0–F7 with trail bytes A1–FE keep each pair inside the GBK double-byte range, and
    // the ASCII range 21–7E leaves out the blank. Lengths run from 0, so an empty text occurs too.
    std::uniform_int_distribution<int> length(0, 12), kind(0, 9), ascii(0x21, 0x7E), lead(0xB0, 0xF7),
        trail(0xA1, 0xFE);
    Bytes text;
    const int n = length(rng);
    for (int i = 0; i < n; ++i) {
        const int k = kind(rng);
        if (k < 4) {
            text += char(lead(rng));
            text += char(trail(rng));
        } else if (k == 4 && i > 0 && i + 1 < n) {
            // Blanks and tabs go only inside the text, never first or last, because the reader
            // trims them.
            text += (rng() & 1) ? ' ' : '\t';
        } else if (k == 5) {
            text += "\xCB\xCE\xCC\xE5";  // 宋体
        } else {
            text += char(ascii(rng));
        }
    }
    // A text that starts and ends with the same quote would lose both on reading; changing the
    // last byte to 'q' breaks the pair.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text.back() = 'q';
    return text;
}

TEST(CfgReader, SavingLoadingAndSavingAgainGivesTheSameBytes) {
    // A fixed seed makes all 300 rounds the same on every run, so a failing round number can be
    // replayed.
    std::mt19937 rng(20261212);
    for (int round = 0; round < 300; ++round) {
        FilePageValues scheme;
        for (const FloatTextPage& page : Pages())
            for (F field : kAllFields) {
                // Every slot the page has gets a random value of its field's kind.
                if (!page.Has(field)) continue;
                switch (KindOf(field)) {
                    case ValueKind::Text: scheme.SetText(page.number, field, RandomText(rng)); break;
                    case ValueKind::Flag: scheme.SetChecked(page.number, field, rng() & 1); break;
                    case ValueKind::Colour: scheme.SetColour(page.number, field, Colour(rng())); break;
                }
            }
        const Bytes saved = Build(scheme);
        const CfgReading loaded = Read(saved);
        // ASSERT stops at the first failing round, so one fault does not repeat through the
        // remaining rounds.
        ASSERT_EQ(loaded.understood, 192) << round;
        ASSERT_EQ(Build(loaded.values), saved) << round;
    }
}

}  // namespace
}  // namespace tw
