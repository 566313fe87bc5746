#pragma once
// The undo and redo history of the scheme: the last 200 steps, each holding only the
// values it changed. A new step after an undo drops the steps that could have been redone.

#include <cstddef>
#include <deque>

#include "editing/scheme_step.h"

namespace tw {

class SchemeHistory {
public:
    static constexpr std::size_t kDepth = 200;

    // Adds a step after the current one; an empty step is not kept. Beyond kDepth steps
    // the oldest goes.
    void Record(SchemeStep step);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step an undo or a redo would take, or nullptr.
    const SchemeStep* NextUndo() const { return CanUndo() ? &steps_[done_ - 1] : nullptr; }
    const SchemeStep* NextRedo() const { return CanRedo() ? &steps_[done_] : nullptr; }

    // Moves back (or forward) over one step and returns it, for the caller to put back its
    // before (or after) values; nullptr when there is none.
    const SchemeStep* Undo();
    const SchemeStep* Redo();

    // The newest step while nothing has been undone, so that typing can go on growing it.
    SchemeStep* Newest();
    // Drops the newest step, as when typing has ended where it began.
    void DropNewest();

    std::size_t UndoCount() const { return done_; }
    std::size_t RedoCount() const { return steps_.size() - done_; }
    std::size_t MemoryBytes() const;

private:
    std::deque<SchemeStep> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are done, the rest undone
};

}  // namespace tw
