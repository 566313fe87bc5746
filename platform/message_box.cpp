#include "platform/message_box.h"

#include <windows.h>

#include <string>

#include "platform/modal_scope.h"

namespace tw {
namespace {

UINT IconFlags(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None: return 0;
        case BoxIcon::Information: return MB_ICONINFORMATION;
        case BoxIcon::Warning: return MB_ICONWARNING;
    }
    return 0;
}

// A box with an owner activates it again when it closes. A task-modal box has none: Wine
// then leaves no window of the program active, so the keyboard reaches nothing, and Windows
// may activate another program's window. Either way the window that was active before is
// made active again, as after the folder dialog.
int ShowBox(HWND owner, std::wstring_view text, std::wstring_view title, UINT flags) {
    const std::wstring textZ(text), titleZ(title);
    const KeptActivation before;
    const int answer = MessageBoxW(owner, textZ.c_str(), titleZ.c_str(), flags | (owner ? 0 : MB_TASKMODAL));
    if (!owner) before.Restore();
    return answer;
}

class SystemBoxes final : public MessageBoxes {
public:
    void Inform(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon) override {
        ShowBox(owner, text, title, MB_OK | IconFlags(icon));
    }
    bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title) override {
        return ShowBox(owner, text, title, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
};

}  // namespace

MessageBoxes& SystemMessageBoxes() {
    static SystemBoxes boxes;
    return boxes;
}

}  // namespace tw
