/*
 * Checks the cfg text that the official or altered page values produce. Build runs HarvestScheme
 * into a SchemeTexts and then BuildCfgText, and each test inspects the resulting bytes. The
 * official scheme must equal a golden file byte for byte. The other tests pin its shape: line
 * count, section headers at fixed lines, CR LF breaks, keys kept with their exact spacing, and the
 * order in which page values land. Lines splits on CR LF and Block finds a run of lines by its
 * first line, so most expectations are stated as whole lines. FakeControls starts from the
 * official values, so a test changes one value and compares the result with an unchanged build.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "fake_controls.h"

namespace tw {
namespace {

using F = StyleField;

// Goes from page values to bytes in two steps. BuildCfgText sees only what HarvestScheme put into
// the SchemeTexts, not the controls.
Bytes Build(const PageValues& controls) {
    SchemeTexts texts;
    HarvestScheme(controls, texts);
    return BuildCfgText(texts);
}

// Splits on CR LF only, so a lone LF stays inside a line. The piece after the last break is always
// pushed, so "a\r\nb" gives {"a", "b"}, text ending in CR LF gives a final empty string, and empty
// text gives one empty line.
std::vector<std::string> Lines(const Bytes& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find("\r\n", start);
        // end - start is the length up to the break. npos as the length takes the rest of the
        // text.
        lines.push_back(text.substr(start, end == Bytes::npos ? Bytes::npos : end - start));
        if (end == Bytes::npos) return lines;
        start = end + 2;
    }
}

// Lines from the first one equal to `first`, `count` of them.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& first, std::size_t count) {
    // Returns an empty vector when no line matches. When fewer than count lines remain it returns
    // only those, so comparing with a longer expected list fails instead of reading past the end.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == first) return {lines.begin() + i, lines.begin() + std::min(lines.size(), i + count)};
    return {};
}

TEST(CfgText, OfficialSchemeMatchesTheGoldenFileByteForByte) {
    // Binary mode keeps CR LF and non-ASCII bytes unchanged. TW_TEST_DATA_DIR is joined to the
    // name by string-literal concatenation.
    std::ifstream in(TW_TEST_DATA_DIR "/official.cfg", std::ios::binary);
    ASSERT_TRUE(in) << "golden file missing";
    // The empty braces are the end-of-stream iterator, so the whole file is read.
    const Bytes golden{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(Build(OfficialPageValues{}), golden);
}

TEST(CfgText, ShapeOfTheText) {
    const Bytes text = Build(OfficialPageValues{});
    const auto lines = Lines(text);
    // 406 lines means 405 CR LF pairs and no trailing break, because the text ends with the last
    // key's value.
    EXPECT_EQ(lines.size(), 406u);
    // rfind with position 0 can only match at the start, so comparing the result with 0 is a
    // starts-with test.
    EXPECT_EQ(text.rfind("[NetConfig]\r\n", 0), 0u);
    EXPECT_EQ(text.rfind(kCfgTextStart, 0), 0u);  // how stale temporary files are known for the program's
    EXPECT_EQ(text.substr(text.size() - 6), "= 1.0f");
    EXPECT_EQ(lines.back(), "ChatThrottlerCooldownTimeSeconds = 1.0f");
    EXPECT_EQ(text.find('\0'), Bytes::npos);
    // Every line break is CR LF.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            // The i > 0 check keeps an LF at the very start from reading before the text.
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << i;
        }
    const std::pair<int, const char*> headers[] = {
        {1, "[NetConfig]"},
        {16, "[Vision]"},
        {22, "[Fonts]"},
        {30, "[FriendlyNametag]"},
        {44, "[EnemyNametag]"},
        {57, "[PlayerNametag]"},
        {70, "[Emotes]"},
        {76, "[Disconnect]"},
        {83, "[Inventory]"},
        {87, "[MissileGravity]"},
        {93, "[ServerPerformanceTweaks]"},
        {106, "[FloatingText]"},
        {400, "[Turret]"},
        {403, "[Hacks]"},
    };
    // Header positions are 1-based, hence the index line - 1; for example, "[Vision]" is expected
    // at index 15.
    for (auto [line, header] : headers) EXPECT_EQ(lines[line - 1], header);
    // A line holding a single tab must survive as it is, not be trimmed or dropped.
    EXPECT_EQ(lines[18], "\t");
    EXPECT_EQ(lines[51], "OutlineColor = 0 0 0 ");
    EXPECT_EQ(lines[35], "Italic = 00");
    // Index 404 is the second-to-last line, and its trailing space must be kept.
    EXPECT_EQ(lines[404], "ChatThrottlerCheckDurationSeconds = 0.5f ");
    EXPECT_EQ(lines[403], "ChatTrottlerLimit = 11");
    // Comment lines are single lines starting with ';', where the game's file has them.
    for (int line : {6, 8, 10, 94}) EXPECT_EQ(lines[line - 1][0], ';') << line;
    // Trailing comments keep the exact padding before ';': 17 spaces here, 8 tabs on the
    // ItemCallout line and a single space on the FPS cap line.
    EXPECT_EQ(lines[76].rfind("MinPercentTimeForValidOnWin = .12" + std::string(17, ' ') + ";", 0), 0u);
    EXPECT_EQ(lines[83].rfind("ItemCallout = 1" + std::string(8, '\t') + ";", 0), 0u);
    EXPECT_EQ(lines[94].rfind("OverallServerFPSCap = .033 ;", 0), 0u);
}

TEST(CfgText, BaseBlockWithOfficialValues) {
    const auto lines = Lines(Build(OfficialPageValues{}));
    const std::vector<std::string> expected = {
        "BaseFontName = Arial",
        "BaseFontBold = 1",
        "BaseFontItalic = 0",
        "BaseFontSize = 12",
        "BaseFontOutlineSize = 0",
        "BaseFontColor = 255 255 255",
        "BaseFontOutlineColor =255 255 255",
        "BaseFontFillPattern =",
        "",
        "intervalInPix = -1",
        "decayTime = 2.2",
        "scrollSpeed = 45",
        "maxItems = 20",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 107, lines.begin() + 120), expected);
    // The last of the 17 lines from maxItems, 16 lines below it, must open page 2's block.
    EXPECT_EQ(Block(lines, "maxItems = 20", 17).back(), "Damage_FontName =Arial");
}

// Each event block must reproduce the game's keys exactly, including runs of spaces before '=', a
// tab in the Text key, and "Priority=6" with no spaces.
TEST(CfgText, EventBlocksKeepTheGameKeysVerbatim) {
    const auto lines = Lines(Build(OfficialPageValues{}));
    const std::vector<std::string> critical = {
        ";   FLOATTEXT_Critical    = 5,",
        "Critical_FontName = Arial",
        "Critical_Bold = 1",
        "Critical_Italic = 0",
        "Critical_FontSize = 12",
        "Critical_Color    = 255 0 30",
        "Critical_Text \t   = \"%d\"",
        "Critical_ShadowColor = 0 0 0",
        "Critical_OutlineSize = 1",
        "Critical_OutlineColor = 30 0 0",
        "Critical_FillPattern =  None",
        "Critical_Priority = 3",
    };
    // Block returns the whole run starting at the first line, so a wrong, missing or reordered
    // line inside the block fails the comparison.
    EXPECT_EQ(Block(lines, critical.front(), critical.size()), critical);
    // Page 5 has no italic line and the misspelt outline-colour key.
    const std::vector<std::string> manaDamage = {
        ";   FLOATTEXT_ManaDamage  = 3,", "ManaDamage_FontName = Arial",   "ManaDamage_Bold = 1",
        "ManaDamage_FontSize = 12",       "ManaDamage_Color    = 0 0 255", "ManaDamage_Text     = \"-%d\"",
        "ManaDamage_ShadowColor = 0 0 0", "ManaDamage_OutlineSize = 0",    "ManaDamage_OutlineColory = 255 255 255",
        "ManaDamage_FillPattern =  None", "ManaDamage_Priority=6",
    };
    EXPECT_EQ(Block(lines, manaDamage.front(), manaDamage.size()), manaDamage);
    // Page 2 writes its text line before the colour.
    const std::vector<std::string> damage = {
        "Damage_FontName =Arial",
        "Damage_Bold = 1",
        "Damage_Italic = 0",
        "Damage_FontSize = 9",
        "Damage_Text     = \"-%d\"",
        "Damage_Color    = 200 0 70",
        "Damage_ShadowColor = 0 0 0",
        "Damage_OutlineSize = 0",
        "Damage_OutlineColor = 50 0 10",
        "Damage_FillPattern = None",
        "Damage_Priority=6",
        "Damage_Decay=1.4",
        "",
    };
    // The trailing empty string means a blank line must follow Damage_Decay.
    EXPECT_EQ(Block(lines, damage.front(), damage.size()), damage);
    const std::vector<std::string> level = {
        "Level_Priority=1",
        "Glow = 0",
        "GlowColor = 255 255 0",
        ";Level_FillPattern = Data/Images/UI/FontBackgrounds/BlueGradient.tga",
        "",
        ";   FLOATTEXT_Invulnerable    = 13,",
    };
    // After Level_Priority come the Glow keys, a commented-out fill pattern, a blank line, and
    // then the next page's comment header, all in that order.
    EXPECT_EQ(Block(lines, level.front(), level.size()), level);
    const char* verbatim[] = {
        "HealLoss_Priority = 6",
        "QuestRecieved_Priority=2",
        ";   FLOATTEXT_SpellImmunue    = 14,",
        ";   FLOATTEXT_Score    = 24",
        "Heal_FillPattern = None ",
        "Dodge_FillPattern =  None",
        "Disable_OutlineColor =  35 35 35",
        "HealthLoss_OutlineSize =0",
        "GoldKill_Color    = 255 214 0 ",
        "GoldOther_Color    = 255 214 25",
        "GoldOther_ShadowColor =0 0 0",
        "Disable_Text         = \"%d\"",
        "Disable_OutlineSize = 1",
        "Score_Decay=3.5",
        "Experience_Decay=2.0",
        "HealthLoss_FontName =Arial",
        "ManaHeal_ShadowColor =0 0 0",
    };
    // These lines only need to appear somewhere. Block with a count of 1 returns the matching line
    // or nothing.
    for (const char* line : verbatim) EXPECT_FALSE(Block(lines, line, 1).empty()) << line;
}

// Page 5's italic flag changes nothing because its block has no italic line. For each of the other
// listed pages, turning italic on changes exactly one byte and keeps the size, so a flag fills one
// character in both states.
TEST(CfgText, ItalicOfPageFiveReachesNoKey) {
    test::FakeControls controls;
    // FakeControls starts from the official values, so this is the official text.
    const Bytes before = Build(controls);
    controls.flags[{5, F::Italic}] = true;
    EXPECT_EQ(Build(controls), before);
    for (int page : {1, 2, 7, 20, 21}) {
        test::FakeControls other;
        other.flags[{page, F::Italic}] = true;
        const Bytes after = Build(other);
        // Checking the size first stops the byte loop from indexing past the end of after.
        ASSERT_EQ(after.size(), before.size());
        int diffs = 0;
        // A bool adds 0 or 1, counting differing positions.
        for (std::size_t i = 0; i < before.size(); ++i) diffs += before[i] != after[i];
        EXPECT_EQ(diffs, 1) << page;
    }
}

// Texts are inserted without conversion. Non-ASCII font bytes pass through, and an empty size or
// decay leaves its key with nothing after it but keeps the line.
TEST(CfgText, ValuesAreInsertedByteForByte) {
    test::FakeControls controls;
    const Bytes gbkName = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";  // a GBK font name
    controls.texts[{3, F::FontName}] = gbkName;
    // Page 2's size emptied leaves "Damage_FontSize = " with its trailing space.
    controls.texts[{2, F::FontSize}] = "";
    // Page 21's decay emptied gives "Score_Decay=" at index 397.
    controls.texts[{21, F::Decay}] = "";
    const Bytes text = Build(controls);
    const auto lines = Lines(text);
    // Page 3's font name is written under the Heal_ key. The CR LF on both sides make the match a
    // whole line.
    EXPECT_NE(text.find("\r\nHeal_FontName = " + gbkName + "\r\n"), Bytes::npos);
    EXPECT_FALSE(Block(lines, "Damage_FontSize = ", 1).empty());
    EXPECT_EQ(lines[397], "Score_Decay=");
    // An empty value adds and removes no line, so the count stays at 406.
    EXPECT_EQ(lines.size(), 406u);
}

TEST(CfgText, ValuesFollowThePageOrderOfTheirKeys) {
    // Mark every value with its own page and field, then read the marks back in file order.
    test::FakeControls controls;
    // Only text-kind fields each page has get a mark such as "<3:n>", n being the field's int
    // value. Flags and colours keep their official values.
    for (const FloatTextPage& p : Pages())
        for (F f : kAllFields)
            if (p.Has(f) && KindOf(f) == ValueKind::Text)
                controls.texts[{p.number, f}] = "<" + std::to_string(p.number) + ":" + std::to_string(int(f)) + ">";
    const Bytes text = Build(controls);
    std::size_t pos = 0;
    // Walks pages in Pages() order and, within a page, the five fields in the listed order. Each
    // mark must lie past the previous one, so this is also the order in the text.
    for (const FloatTextPage& p : Pages())
        for (F f : {F::FontName, F::FontSize, F::Priority, F::Decay, F::ScrollSpeed}) {
            if (!p.Has(f)) continue;
            const Bytes mark = "<" + std::to_string(p.number) + ":" + std::to_string(int(f)) + ">";
            std::size_t at = text.find(mark);
            ASSERT_NE(at, Bytes::npos) << mark;
            // pos starts at 0, and the first mark can never be at offset 0 because the text starts
            // with a header.
            EXPECT_GT(at, pos) << mark;
            pos = at;
        }
}

}  // namespace
}  // namespace tw
