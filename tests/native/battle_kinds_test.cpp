/*
 * Tests the battle preview's per-kind texts: each page's format from the template, the numbers
 * filled into amount kinds, the fixed words of event kinds, and which anchor each kind rises from
 * and whether it is critical.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/kind_texts.h"
#include "cfg/cfg_text.h"

namespace tw::battle {
namespace {

TEST(BattleKinds, TheTemplateGivesEachKindItsFormat) {
    const struct {
        int page;
        const char* format;
    } cases[] = {{1, ""},   {2, "-%d"}, {3, "+%d"}, {4, "+%d"}, {5, "-%d"},
                 {7, "%d"}, {10, "%d"}, {11, "%s"}, {21, "%d"}};
    // Page 1 has no kind, so its format is empty; page 11 takes a string instead of a number.
    for (const auto& c : cases) EXPECT_EQ(TextFormatOf(c.page), c.format) << c.page;
    EXPECT_EQ(TemplateMaxItems(), 20);
}

// The text with its digits replaced by '#'.
std::string Shape(std::string text) {
    for (char& c : text)
        if (c >= '0' && c <= '9') c = '#';
    while (text.find("##") != std::string::npos) text.erase(text.find("##"), 1);
    return text;
}

TEST(BattleKinds, AmountsFillTheFormatWithAPlausibleNumber) {
    const struct {
        int page;
        const char* shape;
    } cases[] = {{2, "-#"}, {3, "+#"}, {4, "+#"}, {5, "-#"}, {7, "#"},
                 {8, "#"},  {9, "#"},  {10, "#"}, {13, "#"}, {21, "#"}};
    for (const auto& c : cases)
        for (std::uint32_t n = 0; n < 50; ++n) {
            const std::string text = KindText(c.page, n);
            EXPECT_EQ(Shape(text), c.shape) << c.page << " " << text;
            // The sign is skipped before parsing; for each kind, all 50 variants must give an
            // amount from 1 to 999.
            const int amount = std::stoi(text.substr(text[0] == '-' || text[0] == '+' ? 1 : 0));
            EXPECT_GT(amount, 0);
            EXPECT_LT(amount, 1000);
        }
    // Consecutive hits do not all say the same.
    EXPECT_NE(KindText(2, 1), KindText(2, 2));
}

TEST(BattleKinds, EventsSayTheirWords) {
    const struct {
        int page;
        const char* words;
    } cases[] = {{6, "闪避"},      {11, "暴击 免疫"}, {12, "经验值 +48"}, {14, "升级"},     {15, "无敌"},
                 {16, "法术免疫"}, {17, "物理免疫"},  {18, "任务接受"},   {19, "任务完成"}, {20, "沉默"}};
    // Variant 7 of each kind; experience carries a number, 48 for this variant.
    for (const auto& c : cases) EXPECT_EQ(KindText(c.page, 7), c.words) << c.page;
}

TEST(BattleKinds, DamageAndCriticalRiseFromTheTargetTheRestFromTheChampion) {
    for (int page = 2; page <= 21; ++page) {
        // Only pages 2, 5 and 7, normal, spell and critical damage, rise from the target, and only
        // page 7 is critical.
        const bool hitsTarget = page == 2 || page == 5 || page == 7;
        EXPECT_EQ(AnchorOf(page), hitsTarget ? Anchor::Target : Anchor::Champion) << page;
        EXPECT_EQ(IsCritical(page), page == 7) << page;
    }
}

}  // namespace
}  // namespace tw::battle
