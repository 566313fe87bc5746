#pragma once
// Records every change of the scheme as one undoable step and puts steps back on undo and
// redo. It watches the page controls' notifications for the user's own edits (typing, a
// tick, a colour, a font from a list) and wraps the window's operations on many values
// (restore, loading a scheme, a page's style on every page). It keeps what each value
// holds, so a step can store the values it changed and nothing else.
//
// After every change of values, recorded or put back, it calls the `changed` callback
// with the page that changed, or 0 for several pages: the window's one "the scheme
// changed" notification, which anything showing the scheme can listen to.

#include <windows.h>

#include <functional>
#include <optional>

#include "editing/scheme_history.h"
#include "editing/style_spread.h"
#include "ui/main_window/control_directory.h"

namespace tw::ui {

class SchemeEditor {
public:
    // What the editor asks of the window's pages.
    struct PageAccess {
        std::function<bool(int page)> built;
        std::function<void(int page)> ensure;
        // Writes the given fields of `values` into page N's controls and refreshes its preview.
        std::function<void(int page, const PageValues& values, FieldSet fields)> write;
        // Shows page N because a step on it alone was undone or redone; `field` is one it changed.
        std::function<void(int page, StyleField field)> select;
    };

    // Typing into one box is one step until the focus leaves it or this long passes
    // without a keystroke.
    static constexpr UINT kTypingPauseMs = 1000;

    SchemeEditor(const ControlDirectory& controls, PageAccess pages, std::function<void(int page)> changed);

    // Starts recording, taking what the pages hold now as the start of the history. Built
    // pages are read; a page not built yet holds the official values, as the window's
    // created event puts them in before anything is recorded.
    void Start(HWND window);

    // A notification `code` from the control of `field` on `page`.
    void OnFieldEvent(int page, StyleField field, int code);
    // A font chosen from page N's list, once the edit field shows it.
    void OnFontChosen(int page);
    // The window's WM_TIMER; true when it was the typing pause.
    bool OnTimer(WPARAM id);

    // Runs `write`, which makes the pages hold `target`, and records what it changed as
    // one step of `kind`. Before recording starts it only runs `write`.
    void Change(StepKind kind, const PageValues& target, const std::function<void()>& write);

    // Ends a typing step, as when the focus moves on; the next keystroke starts another.
    void EndTyping();

    void Undo();
    void Redo();
    const SchemeHistory& History() const { return history_; }

private:
    FieldValue Live(int page, StyleField field) const;
    void OnTyped(int page, StyleField field);
    void OnSet(StepKind kind, int page, StyleField field);
    void Put(const SchemeStep& step, StepSide side);
    void Notify(int page) const;

    const ControlDirectory& controls_;
    PageAccess pages_;
    std::function<void(int page)> changed_;
    HWND window_ = nullptr;
    SchemeHistory history_;
    FilePageValues shown_;  // what every page holds, as far as the recorded changes tell
    std::optional<FieldId> typing_;
    bool writing_ = false;  // the editor's own writes raise notifications it must not record
};

}  // namespace tw::ui
