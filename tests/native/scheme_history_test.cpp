// The undo history on its own: steps keep only what changed, undo and redo walk them, 200
// are kept, and a long random run of edits and undos always comes back to where it was.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "editing/scheme_history.h"
#include "editing/style_spread.h"

namespace tw {
namespace {

using F = StyleField;

// Builds a FieldValue that carries only a text, with the flag false and the colour 0.
FieldValue Text(Bytes text) { return FieldValue{std::move(text), false, 0}; }

// A scheme in which every one of the 193 values differs from the official one.
FilePageValues EveryValueChanged() {
    // ReadFieldValue gives text, flag and colour for any kind of field. Changing all three makes
    // every value differ whichever member its kind uses. The XOR flips the low bit of each colour
    // byte, so 200 0 70 becomes 201 1 71.
    FilePageValues values = FilePageValues::Official();
    for (const FloatTextPage& page : Pages())
        for (StyleField field : kAllFields) {
            if (!page.Has(field)) continue;
            FieldValue value = ReadFieldValue(values, page.number, field);
            value.text += "9";
            value.on = !value.on;
            value.colour ^= 0x010101;
            WriteFieldValue(values, page.number, field, value);
        }
    return values;
}

TEST(SchemeStep, KeepsOnlyTheValuesThatChangedAndGivesBothSidesBack) {
    FilePageValues after = FilePageValues::Official();
    after.SetText(7, F::FontSize, "13");
    after.SetChecked(7, F::Bold, false);
    after.SetColour(7, F::Color, MakeColour(1, 2, 3));
    // All three changes lie on page 7, so OnlyPage names it.
    const SchemeStep step = DiffSchemes(StepKind::Load, FilePageValues::Official(), after);
    ASSERT_EQ(step.Size(), 3u);
    EXPECT_EQ(step.OnlyPage(), 7);

    FilePageValues values = FilePageValues::Official();
    // Put writes one side of each kept change into the scheme, so the page's other values stay as
    // they were.
    step.Put(StepSide::After, values);
    EXPECT_TRUE(SameScheme(values, after));
    step.Put(StepSide::Before, values);
    EXPECT_TRUE(SameScheme(values, FilePageValues::Official()));

    after.SetText(8, F::FontName, "");  // an emptied box is a change like any other
    // With changes on pages 7 and 8, OnlyPage gives 0.
    EXPECT_EQ(DiffSchemes(StepKind::Load, FilePageValues::Official(), after).OnlyPage(), 0);
}

TEST(SchemeStep, TypingGrowsOneChangeAndCanEndWhereItBegan) {
    // A typing step grows by replacing the after value of its last change, so one change stands
    // for the whole run of keystrokes.
    SchemeStep step(StepKind::Typing);
    step.Add(3, F::FontSize, Text("12"), Text("121"));
    step.SetLastAfter(Text("1213"));
    ASSERT_EQ(step.Size(), 1u);
    EXPECT_EQ(step.ValueAt(0, StepSide::Before).text, "12");
    EXPECT_EQ(step.ValueAt(0, StepSide::After).text, "1213");
    EXPECT_FALSE(step.Unchanged());
    for (int i = 0; i < 1000; ++i) step.SetLastAfter(Text(Bytes(std::size_t(i % 50), 'x')));
    // Ending on the text it began with makes before equal after, and Unchanged reports it.
    step.SetLastAfter(Text("12"));
    EXPECT_TRUE(step.Unchanged());
    step.Compact();
    EXPECT_LT(step.MemoryBytes(), 200u) << "a long run of typing keeps one copy of each text";
}

TEST(SchemeStep, AFullSchemeStepStaysUnderEightKilobytes) {
    // Restoring from the scheme with every value changed keeps one change per value, 193 in all,
    // and 8 KiB allows about 42 bytes each.
    const SchemeStep step = DiffSchemes(StepKind::Restore, EveryValueChanged(), FilePageValues::Official());
    EXPECT_EQ(step.Size(), std::size_t(TotalValueCount()));
    EXPECT_LT(step.MemoryBytes(), 8u * 1024u);
}

TEST(SchemeHistory, UndoRedoAndANewStepDroppingTheRedoneSteps) {
    SchemeHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), nullptr);
    // Record drops a step with no changes, so nothing can be undone.
    history.Record(SchemeStep(StepKind::Tick));  // empty: not kept
    EXPECT_FALSE(history.CanUndo());

    auto step = [](StepKind kind, Bytes to) {
        SchemeStep s(kind);
        s.Add(1, F::FontName, Text("Arial"), Text(std::move(to)));
        return s;
    };
    history.Record(step(StepKind::Typing, "A"));
    history.Record(step(StepKind::FontChoice, "B"));
    EXPECT_EQ(history.NextUndo()->Kind(), StepKind::FontChoice);
    EXPECT_EQ(history.Undo()->Kind(), StepKind::FontChoice);
    EXPECT_EQ(history.Newest(), nullptr) << "an undone step is not grown by typing";
    EXPECT_EQ(history.NextRedo()->Kind(), StepKind::FontChoice);
    EXPECT_EQ(history.Redo()->Kind(), StepKind::FontChoice);
    EXPECT_FALSE(history.CanRedo());
    history.Undo();
    // Recording after an undo drops the undone FontChoice step, which leaves Typing and Load.
    history.Record(step(StepKind::Load, "C"));
    EXPECT_FALSE(history.CanRedo()) << "a new step after an undo clears the redo history";
    EXPECT_EQ(history.UndoCount(), 2u);
    // DropNewest removes Load, so Typing is again the step an undo would take.
    history.DropNewest();
    EXPECT_EQ(history.NextUndo()->Kind(), StepKind::Typing);
}

TEST(SchemeHistory, KeepsTheLast200Steps) {
    SchemeHistory history;
    // 250 steps go in and kDepth, 200, are kept. Steps 0 to 49 are dropped, so the oldest kept
    // step was recorded at i = 50 and has "50" as its before text.
    for (int i = 0; i < 250; ++i) {
        SchemeStep s(StepKind::Typing);
        s.Add(2, F::Priority, Text(std::to_string(i)), Text(std::to_string(i + 1)));
        history.Record(std::move(s));
    }
    EXPECT_EQ(history.UndoCount(), SchemeHistory::kDepth);
    const SchemeStep* oldest = nullptr;
    while (history.CanUndo()) oldest = history.Undo();
    EXPECT_EQ(oldest->ValueAt(0, StepSide::Before).text, "50");
}

// A random run of 300 edits, spreads, restores and undos from a fixed seed: every state on
// the way is kept, and undoing to the start gives the official scheme, redoing to the end
// the final one, and every single undo the state before its step.
TEST(SchemeHistory, ARandomRunOfStepsAndUndosAlwaysComesBack) {
    // A fixed seed makes every run take the same path, so a failing operation number can be
    // reproduced.
    std::mt19937 random(16);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    FilePageValues scheme = FilePageValues::Official();
    SchemeHistory history;
    std::vector<FilePageValues> states{scheme};  // states[i]: after i done steps

    // record skips empty diffs because Record would not keep them, and states must stay in step
    // with the history.
    auto record = [&](StepKind kind, const FilePageValues& next) {
        SchemeStep step = DiffSchemes(kind, scheme, next);
        if (step.Empty()) return;
        history.Record(std::move(step));
        scheme = next;
        // Cutting states to UndoCount drops the states of the redo steps the new step discarded,
        // so the current scheme sits at states[UndoCount()].
        states.resize(history.UndoCount());
        states.push_back(scheme);
    };
    for (int i = 0; i < 300; ++i) {
        const int page = 1 + pick(kPageCount);
        FilePageValues next = scheme;
        // Picks 0 to 5 edit the scheme and 6 or 7 walk the history, so about a quarter of the
        // operations undo or redo, two thirds of them undos.
        switch (pick(8)) {
            case 0:
                next.SetText(page, F::FontSize, std::to_string(pick(40)));
                record(StepKind::Typing, next);
                break;
            case 1:
                next.SetChecked(page, F::Bold, !scheme.Checked(page, F::Bold));
                record(StepKind::Tick, next);
                break;
            case 2:
                // Only the low 24 bits, the three colour bytes, are kept.
                next.SetColour(page, F::Color, Colour(random() & 0xFFFFFF));
                record(StepKind::Colour, next);
                break;
            case 3:
                next.SetText(page, F::FontName, pick(2) ? "SimHei" : "Arial");
                record(StepKind::FontChoice, next);
                break;
            case 4: record(StepKind::Restore, FilePageValues::Official()); break;
            case 5: record(StepKind::SpreadAll, SpreadStyle(scheme, page, StyleSpread(pick(3)))); break;
            case 6:
            case 7: {
                const bool undo = pick(3) != 0;
                // Undo and Redo return null when there is nothing to walk, and the operation then
                // changes nothing.
                if (const SchemeStep* step = undo ? history.Undo() : history.Redo()) {
                    // Undoing puts back the before side and redoing the after side.
                    step->Put(undo ? StepSide::Before : StepSide::After, scheme);
                    // After an undo UndoCount has dropped by one, so the index names the state
                    // before the undone step. After a redo it names the state the step produced.
                    ASSERT_TRUE(SameScheme(scheme, states[history.UndoCount()])) << "operation " << i;
                }
                break;
            }
        }
    }
    ASSERT_LE(states.size(), SchemeHistory::kDepth + 1) << "the run must fit the history for the start to be reachable";
    // The final state is copied before the walks below move scheme away from it.
    const FilePageValues final = CopyScheme(states.back());
    while (history.CanRedo()) history.Redo()->Put(StepSide::After, scheme);
    EXPECT_TRUE(SameScheme(scheme, final));
    while (history.CanUndo()) history.Undo()->Put(StepSide::Before, scheme);
    EXPECT_TRUE(SameScheme(scheme, FilePageValues::Official()));
    while (history.CanRedo()) history.Redo()->Put(StepSide::After, scheme);
    EXPECT_TRUE(SameScheme(scheme, final));
}

}  // namespace
}  // namespace tw
