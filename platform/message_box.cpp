#include "platform/message_box.h"

#include <windows.h>

#include <string>
#include <utility>

namespace tw {
namespace {

MessageBoxRedirect::Handler& Redirect() {
    static MessageBoxRedirect::Handler handler;
    return handler;
}

}  // namespace

void ShowMessageBox(std::wstring_view text, std::wstring_view title) {
    if (Redirect()) {
        Redirect()(text, title);
        return;
    }
    const std::wstring textZ(text), titleZ(title);
    // No owner: task-modal keeps every window of the program from input until it is closed.
    MessageBoxW(nullptr, textZ.c_str(), titleZ.c_str(), MB_OK | MB_TASKMODAL);
}

MessageBoxRedirect::MessageBoxRedirect(Handler handler) : previous_(std::exchange(Redirect(), std::move(handler))) {}

MessageBoxRedirect::~MessageBoxRedirect() { Redirect() = std::move(previous_); }

}  // namespace tw
