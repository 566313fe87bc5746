#pragma once
// Keeps the program's other windows from input while a modal window or dialog is open.

#include <windows.h>

#include <vector>

namespace tw {

// The foreground and the active window when made; Restore() gives the foreground and the
// activation back to them, where they still exist.
class KeptActivation {
public:
    KeptActivation() : foreground_(GetForegroundWindow()), active_(GetActiveWindow()) {}
    void Restore() const;

private:
    HWND foreground_;
    HWND active_;
};

// Disables every visible, enabled top-level window of this thread; create the modal
// window after it. End() (or the destructor) enables exactly those again and gives the
// foreground and the activation back to the windows that had them. Call End() before
// destroying the modal window, so that the activation returns to the program.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    void End();

private:
    KeptActivation activation_;  // taken before any window is disabled
    std::vector<HWND> disabled_;
    bool ended_ = false;
};

}  // namespace tw
