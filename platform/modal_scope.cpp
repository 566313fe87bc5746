/*
 * Disables this thread's visible, enabled windows for a modal window and, on End(), enables only
 * those again and restores the activation kept before any was disabled.
 */
#include "platform/modal_scope.h"

namespace tw {
namespace {

BOOL CALLBACK CollectEnabled(HWND hwnd, LPARAM lp) {
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
    return TRUE;
}

}  // namespace

void KeptActivation::Restore() const {
    if (foreground_ && IsWindow(foreground_)) SetForegroundWindow(foreground_);
    if (active_ && IsWindow(active_)) SetActiveWindow(active_);
}

ModalScope::ModalScope() {
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled_));
    for (HWND hwnd : disabled_) EnableWindow(hwnd, FALSE);
}

ModalScope::~ModalScope() { End(); }

void ModalScope::End() {
    // ended_ lets the destructor run after an explicit End() without enabling and reactivating
    // twice.
    if (ended_) return;
    ended_ = true;
    for (HWND hwnd : disabled_) {
        if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
    }
    activation_.Restore();
}

}  // namespace tw
