#include "platform/message_box.h"

#include <windows.h>

#include <string>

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

}  // namespace tw
