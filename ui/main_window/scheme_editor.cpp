#include "ui/main_window/scheme_editor.h"

#include <array>

#include "ui/main_window/control_page_values.h"
#include "ui/widgets/colour_picker.h"

namespace tw::ui {
namespace {

// Distinct from the window's other timers.
constexpr UINT_PTR kTypingTimer = 0x7E16;

// Runs while the editor writes controls, so their notifications are not taken for the user's.
struct WritingScope {
    bool& flag;
    const bool was;
    explicit WritingScope(bool& f) : flag(f), was(f) { flag = true; }
    ~WritingScope() { flag = was; }
};

}  // namespace

SchemeEditor::SchemeEditor(const ControlDirectory& controls, PageAccess pages, std::function<void(int page)> changed)
    : controls_(controls), pages_(std::move(pages)), changed_(std::move(changed)) {}

FieldValue SchemeEditor::Live(int page, StyleField field) const {
    return ReadFieldValue(ControlPageValues(controls_), page, field);
}

void SchemeEditor::Start(HWND window) {
    window_ = window;
    shown_ = FilePageValues::Official();
    for (const FloatTextPage& page : Pages())
        if (pages_.built(page.number))
            for (StyleField field : kAllFields)
                if (page.Has(field)) WriteFieldValue(shown_, page.number, field, Live(page.number, field));
}

void SchemeEditor::Notify(int page) const {
    if (changed_) changed_(page);
}

void SchemeEditor::OnFieldEvent(int page, StyleField field, int code) {
    if (!window_ || writing_) return;
    switch (field) {
        case StyleField::FontName:
            if (code == CBN_EDITCHANGE) OnTyped(page, field);
            else if (code == CBN_CLOSEUP)
                OnSet(StepKind::FontChoice, page, field);
            else if (code == CBN_KILLFOCUS)
                EndTyping();
            break;
        case StyleField::Bold:
        case StyleField::Italic:
        case StyleField::Outline:
            if (code == BN_CLICKED) OnSet(StepKind::Tick, page, field);
            break;
        case StyleField::Color:
        case StyleField::OutlineColor:
        case StyleField::ShadowColor:
            if (code == kPickerColourChosen) OnSet(StepKind::Colour, page, field);
            break;
        case StyleField::FontSize:
        case StyleField::Priority:
        case StyleField::Decay:
        case StyleField::ScrollSpeed:
            if (code == EN_CHANGE) OnTyped(page, field);
            else if (code == EN_KILLFOCUS)
                EndTyping();
            break;
    }
}

void SchemeEditor::OnFontChosen(int page) {
    if (window_ && !writing_) OnSet(StepKind::FontChoice, page, StyleField::FontName);
}

bool SchemeEditor::OnTimer(WPARAM id) {
    if (id != kTypingTimer) return false;
    EndTyping();
    return true;
}

// The first keystroke in a box starts a step; the next ones grow it while it is the newest.
// The box's own one-level undo is emptied, so its menu offers none: the scheme's undo is the one.
void SchemeEditor::OnTyped(int page, StyleField field) {
    if (HWND box = controls_.FieldControl(page, field)) {
        HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr);  // a font list's edit field
        SendMessageW(edit ? edit : box, EM_EMPTYUNDOBUFFER, 0, 0);
    }
    const FieldValue now = Live(page, field);
    SchemeStep* newest = history_.Newest();
    const bool goesOn =
        typing_ && typing_->page == page && typing_->field == field && newest && newest->Kind() == StepKind::Typing;
    if (goesOn) {
        newest->SetLastAfter(now);
    } else {
        EndTyping();
        SchemeStep step(StepKind::Typing);
        step.Add(page, field, ReadFieldValue(shown_, page, field), now);
        if (step.Empty()) return;  // a write of the same text
        history_.Record(std::move(step));
        typing_ = FieldId{page, field};
    }
    WriteFieldValue(shown_, page, field, now);
    SetTimer(window_, kTypingTimer, kTypingPauseMs, nullptr);  // restarts the pause
    Notify(page);
}

void SchemeEditor::EndTyping() {
    if (!typing_) return;
    typing_.reset();
    if (window_) KillTimer(window_, kTypingTimer);
    if (SchemeStep* newest = history_.Newest(); newest && newest->Kind() == StepKind::Typing) {
        if (newest->Unchanged()) history_.DropNewest();  // typed and deleted again: no step
        else
            newest->Compact();
    }
}

void SchemeEditor::OnSet(StepKind kind, int page, StyleField field) {
    EndTyping();
    const FieldValue now = Live(page, field);
    SchemeStep step(kind);
    step.Add(page, field, ReadFieldValue(shown_, page, field), now);
    if (step.Empty()) return;  // the same colour or font chosen again
    step.Compact();
    history_.Record(std::move(step));
    WriteFieldValue(shown_, page, field, now);
    Notify(page);
}

void SchemeEditor::Change(StepKind kind, const PageValues& target, const std::function<void()>& write) {
    if (!window_) {
        write();
        return;
    }
    EndTyping();
    // The built pages as their controls hold them now, the others as recorded.
    FilePageValues before = shown_;
    for (const FloatTextPage& page : Pages())
        if (pages_.built(page.number))
            for (StyleField field : kAllFields)
                if (page.Has(field)) WriteFieldValue(before, page.number, field, Live(page.number, field));
    SchemeStep step = DiffSchemes(kind, before, target);
    {
        WritingScope scope(writing_);
        write();
    }
    step.Put(StepSide::After, before);
    shown_ = std::move(before);
    const int page = step.OnlyPage();
    const bool changed = !step.Empty();
    history_.Record(std::move(step));
    if (changed) Notify(page);
}

void SchemeEditor::Undo() {
    EndTyping();
    if (const SchemeStep* step = history_.Undo()) Put(*step, StepSide::Before);
}

void SchemeEditor::Redo() {
    EndTyping();
    if (const SchemeStep* step = history_.Redo()) Put(*step, StepSide::After);
}

// Writes back one side of the step, each page's changed fields through the window's one
// writer of page values. A page not built yet is built first: in the program that never
// happens, as every page a step changed was built when the step was taken.
void SchemeEditor::Put(const SchemeStep& step, StepSide side) {
    step.Put(side, shown_);
    std::array<FieldSet, kPageCount + 1> fields{};
    for (std::size_t i = 0; i < step.Size(); ++i) fields[std::size_t(step.PageAt(i))] |= Bit(step.FieldAt(i));
    {
        WritingScope scope(writing_);
        for (int page = 1; page <= kPageCount; ++page) {
            if (!fields[std::size_t(page)]) continue;
            pages_.ensure(page);
            pages_.write(page, shown_, fields[std::size_t(page)]);
        }
    }
    const int only = step.OnlyPage();
    if (only) pages_.select(only, step.FieldAt(0));
    Notify(only);
}

}  // namespace tw::ui
