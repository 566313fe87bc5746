/*
 * Tests harvesting, which reads each page's control values into a SchemeTexts of texts keyed by
 * page and field. A source is either OfficialPageValues or test::FakeControls, which keeps text,
 * flag and colour values in maps keyed by page and field. HarvestScheme covers the table's pages
 * and HarvestPage covers one. Flags become "1" or "0", colours become "r g b" and texts are copied
 * unchanged. SchemeTexts holds a slot only for the fields a page has and throws std::logic_error
 * for any other.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "cfg/harvest.h"
#include "fake_controls.h"

namespace tw {
namespace {

using F = StyleField;

TEST(Harvest, OfficialSchemeGivesTheOfficialTexts) {
    SchemeTexts texts;
    // Official values pass through the forms their controls hold, so a text can come back
    // different from the official text, as the colour and outline checks show.
    HarvestScheme(OfficialPageValues{}, texts);
    EXPECT_EQ(texts.Get(2, F::Color), "200 0 70");
    EXPECT_EQ(texts.Get(2, F::ShadowColor), "0 0 0");
    EXPECT_EQ(texts.Get(2, F::OutlineColor), "50 0 10");
    EXPECT_EQ(texts.Get(9, F::Color), "255 214 25");  // "025" becomes 25 through the picker
    EXPECT_EQ(texts.Get(20, F::Outline), "1");        // size 2 reads back as a ticked box
    EXPECT_EQ(texts.Get(1, F::ScrollSpeed), "45");
    EXPECT_EQ(texts.Get(1, F::Decay), "2.2");
    // Decay is a text control, so "2.0" keeps its fraction digit rather than being read as a
    // number.
    EXPECT_EQ(texts.Get(3, F::Decay), "2.0");
    EXPECT_EQ(texts.Get(7, F::Bold), "1");
    EXPECT_EQ(texts.Get(7, F::Italic), "0");
    EXPECT_EQ(texts.Get(6, F::Outline), "1");
}

TEST(Harvest, TextFormsOfEachKindOfControl) {
    test::FakeControls controls;
    struct Case {
        int page;
        F field;
        Bytes text;
        bool flag;
        Colour colour;
        Bytes expected;
    };
    const Case cases[] = {
        {3, F::Bold, "", true, 0, "1"},
        {3, F::Bold, "", false, 0, "0"},
        {1, F::Outline, "", true, 0, "1"},
        {2, F::FontSize, "", false, 0, ""},                                  // empty box, empty text
        {2, F::FontSize, " 1a2 ", false, 0, " 1a2 "},                        // never trimmed or checked
        {4, F::FontName, "\xCB\xCE\xCC\xE5", false, 0, "\xCB\xCE\xCC\xE5"},  // GBK bytes kept
        {4, F::FontName, "NoSuchFont", false, 0, "NoSuchFont"},
        {1, F::ScrollSpeed, "x;=\"", false, 0, "x;=\""},
        {5, F::Color, "", false, 0xFF000000u, "0 0 0"},  // top byte ignored
        {21, F::OutlineColor, "", false, MakeColour(1, 2, 3), "1 2 3"},
    };
    // controls persists from case to case, but each case sets only its own page and field and
    // harvests into a fresh texts, so earlier cases cannot change the checked text.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " field " << int(c.field));
        // KindOf picks the map the harvest reads for this field, so the case's value goes into
        // that map and its other two values go unused.
        switch (KindOf(c.field)) {
            case ValueKind::Text: controls.texts[{c.page, c.field}] = c.text; break;
            case ValueKind::Flag: controls.flags[{c.page, c.field}] = c.flag; break;
            case ValueKind::Colour: controls.colours[{c.page, c.field}] = c.colour; break;
        }
        SchemeTexts texts;
        HarvestPage(controls, c.page, texts);
        EXPECT_EQ(texts.Get(c.page, c.field), c.expected);
    }
}

TEST(Harvest, RepeatedHarvestGivesTheSameTexts) {
    test::FakeControls controls;
    SchemeTexts a, b;
    HarvestScheme(controls, a);
    // Harvesting into b twice must overwrite rather than append, or b would no longer match the
    // single harvest in a.
    HarvestScheme(controls, b);
    HarvestScheme(controls, b);
    // Only fields the page has are compared, since Get on any other field throws.
    for (const FloatTextPage& p : Pages())
        for (F f : kAllFields)
            if (p.Has(f)) {
                EXPECT_EQ(a.Get(p.number, f), b.Get(p.number, f));
            }
}

TEST(SchemeTexts, AskingForAFieldThePageLacksFailsLoudly) {
    SchemeTexts texts;
    EXPECT_THROW(texts.Get(1, F::ShadowColor), std::logic_error);
    EXPECT_THROW(texts.Get(1, F::Priority), std::logic_error);
    EXPECT_THROW(texts.Get(4, F::Decay), std::logic_error);
    EXPECT_THROW(texts.Get(2, F::ScrollSpeed), std::logic_error);
    // Set checks the field against the page the same way Get does.
    EXPECT_THROW(texts.Set(13, F::Decay, "1"), std::logic_error);
    EXPECT_EQ(texts.Get(4, F::FontName), "");  // every text starts empty
}

TEST(SchemeTexts, ReleaseEmptiesEveryText) {
    SchemeTexts texts;
    HarvestScheme(OfficialPageValues{}, texts);
    // Release runs after a full harvest, so each slot held official text before it is emptied.
    texts.Release();
    for (const FloatTextPage& p : Pages())
        for (F f : kAllFields)
            if (p.Has(f)) {
                EXPECT_TRUE(texts.Get(p.number, f).empty());
            }
}

}  // namespace
}  // namespace tw
