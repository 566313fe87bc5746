/*
 * Keeps the steps in a deque with done_ marking the boundary between done and undone steps. Undo
 * and Redo only move done_ and hand back the step, leaving the caller to write its values.
 */
#include "editing/scheme_history.h"

namespace tw {

void SchemeHistory::Record(SchemeStep step) {
    if (step.Empty()) return;
    // Erasing steps_[done_, end) throws away the redo branch before the new step is added.
    steps_.erase(steps_.begin() + std::ptrdiff_t(done_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > kDepth) steps_.pop_front();
    done_ = steps_.size();
}

const SchemeStep* SchemeHistory::Undo() {
    if (!CanUndo()) return nullptr;
    return &steps_[--done_];
}

const SchemeStep* SchemeHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &steps_[done_++];
}

// Null while any step is undone, because the back of the deque is then not the last done step.
SchemeStep* SchemeHistory::Newest() { return CanUndo() && !CanRedo() ? &steps_.back() : nullptr; }

void SchemeHistory::DropNewest() {
    if (!Newest()) return;
    steps_.pop_back();
    done_ = steps_.size();
}

std::size_t SchemeHistory::MemoryBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const SchemeStep& step : steps_) bytes += step.MemoryBytes();
    return bytes;
}

}  // namespace tw
