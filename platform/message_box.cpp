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

UINT IconFlags(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None: return 0;
        case BoxIcon::Information: return MB_ICONINFORMATION;
        case BoxIcon::Warning: return MB_ICONWARNING;
    }
    return 0;
}

class SystemBoxes final : public MessageBoxes {
public:
    void Inform(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon) override {
        const std::wstring textZ(text), titleZ(title);
        MessageBoxW(owner, textZ.c_str(), titleZ.c_str(), MB_OK | IconFlags(icon) | (owner ? 0 : MB_TASKMODAL));
    }
    bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title) override {
        const std::wstring textZ(text), titleZ(title);
        const UINT flags = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | (owner ? 0 : MB_TASKMODAL);
        return MessageBoxW(owner, textZ.c_str(), titleZ.c_str(), flags) == IDYES;
    }
};

}  // namespace

MessageBoxes& SystemMessageBoxes() {
    static SystemBoxes boxes;
    return boxes;
}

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
