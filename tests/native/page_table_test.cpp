/*
 * Tests the table of float-text pages and the official values kept for them. Page n sits at
 * Pages()[n - 1], and Page throws std::out_of_range outside 1 to kPageCount. Each page carries a
 * caption, a key prefix and an event, or kNoEvent for the base page 1. PageHas decides which style
 * fields a page holds, and control names, official texts and value counts all follow from that
 * set.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "scheme/float_text_page.h"
#include "scheme/official_values.h"

namespace tw {
namespace {

using F = StyleField;

TEST(PageTable, PagesAreInOrderWithTheirPrefixesAndEvents) {
    struct Case {
        int page;
        std::string_view caption, prefix;
        int event;
    };
    const Case cases[] = {
        {1, "浮动文字", "BaseFont", kNoEvent},
        {2, "普通伤害", "Damage", 0},
        {5, "法术伤害", "ManaDamage", 3},
        {16, "法术免疫", "SpellImmune", 14},
        {17, "物理免疫", "PhysicalImmune", 15},
        {18, "任务接受", "QuestReceived", 22},
        {19, "任务完成", "QuestComplete", 23},
        {20, "禁用", "Disable", 28},
        {21, "分数", "Score", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const FloatTextPage& p = Page(c.page);
        EXPECT_EQ(p.number, c.page);
        EXPECT_EQ(p.caption, c.caption);
        EXPECT_EQ(p.keyPrefix, c.prefix);
        EXPECT_EQ(p.event, c.event);
    }
    // Pages() must be in page order, because Page(n) and callers index it by n - 1.
    for (int n = 1; n <= kPageCount; ++n) EXPECT_EQ(Pages()[n - 1].number, n);
}

TEST(PageTable, PresenceOfFieldsFollowsThePageKind) {
    for (int n = 1; n <= kPageCount; ++n) {
        SCOPED_TRACE(n);
        const bool base = n == 1;
        // Only these five pages have a decay time, and page 1 is the base page among them.
        const bool decay = n == 1 || n == 2 || n == 3 || n == 12 || n == 21;
        for (F f : {F::FontName, F::Bold, F::Italic, F::FontSize, F::Color, F::Outline, F::OutlineColor})
            EXPECT_TRUE(PageHas(n, f));
        EXPECT_EQ(PageHas(n, F::ShadowColor), !base);
        EXPECT_EQ(PageHas(n, F::Priority), !base);
        EXPECT_EQ(PageHas(n, F::Decay), decay);
        EXPECT_EQ(PageHas(n, F::ScrollSpeed), base);
        // Every page has the seven common fields. Page 1 adds scroll speed and decay for 9. A
        // decay page other than 1 adds shadow colour, priority and decay for 10, and any other
        // page adds shadow colour and priority for 9.
        EXPECT_EQ(Page(n).FieldCount(), decay && !base ? 10 : 9);
    }
    // Pages 1 to 21 give 9 + 4 × 10 (pages 2, 3, 12, 21) + 16 × 9 = 193.
    EXPECT_EQ(TotalValueCount(), 193);
}

TEST(PageTable, ControlNamesFollowTheNameRule) {
    EXPECT_EQ(ControlName(F::FontSize, 10), "编辑框_字体大小_10");
    EXPECT_EQ(ControlName(F::FontName, 7), "组合框_字体名称_7");
    EXPECT_EQ(ControlName(F::Bold, 7), "选择框_粗体_7");
    EXPECT_EQ(ControlName(F::OutlineColor, 21), "颜色选择器_轮廓颜色_21");
    EXPECT_EQ(ControlName(F::ShadowColor, 1), "颜色选择器_阴影颜色_1");
    EXPECT_EQ(ControlName(F::Outline, 3), "选择框_字体轮廓_3");
    EXPECT_EQ(ControlName(F::Decay, 12), "编辑框_衰减时间_12");
    // Scroll speed exists only on page 1, so its control name has no page number.
    EXPECT_EQ(ControlName(F::ScrollSpeed, 1), "编辑框_滚动速度");
    EXPECT_EQ(PreviewLabelName(4), "标签_预览_4");
    EXPECT_EQ(GroupBoxName(21), "分组框21");
    // Control names check the page number as Page does, and page 0 throws.
    EXPECT_THROW(ControlName(F::Bold, 0), std::out_of_range);
    EXPECT_THROW(Page(22), std::out_of_range);
}

TEST(OfficialValues, TextsStandAsTheGameHasThem) {
    // Official texts keep the game's exact spelling, leading zero included; the harvest test shows
    // the picker reducing it to 25.
    EXPECT_EQ(OfficialText(9, F::Color), "255 214 025");
    EXPECT_EQ(OfficialText(3, F::Decay), "2.0");
    EXPECT_EQ(OfficialText(12, F::Decay), "2.0");
    EXPECT_EQ(OfficialText(1, F::ScrollSpeed), "45");
    EXPECT_EQ(OfficialText(1, F::Decay), "2.2");
    EXPECT_EQ(OfficialText(2, F::Priority), "6");
    // The official outline text for page 20 is "2" rather than a flag, and OfficialOutlineOn turns
    // it into the tick it shows as.
    EXPECT_EQ(OfficialText(20, F::Outline), "2");
    EXPECT_TRUE(OfficialOutlineOn(20));
    EXPECT_FALSE(OfficialOutlineOn(2));
    for (int n = 1; n <= kPageCount; ++n) {
        EXPECT_EQ(OfficialText(n, F::FontName), "Arial");
        EXPECT_EQ(OfficialText(n, F::Bold), "1");
        EXPECT_EQ(OfficialText(n, F::Italic), "0");
        for (F f : kAllFields)
            if (PageHas(n, f)) {
                EXPECT_FALSE(OfficialText(n, f).empty()) << n;
            }
    }
    // As with SchemeTexts, asking for a field the page lacks throws std::logic_error.
    EXPECT_THROW(OfficialText(1, F::Priority), std::logic_error);
    EXPECT_THROW(OfficialText(4, F::Decay), std::logic_error);
}

}  // namespace
}  // namespace tw
