#pragma once
// The program's message boxes: with an owner, or task-modal without one.

#include <windows.h>

#include <string_view>

namespace tw {

enum class BoxIcon { None, Information, Warning };

// The program's message boxes, handed to the code that shows them so that tests can
// read and answer them without a box on the screen.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // One OK button; returns when the box is closed. Without an owner the box is
    // task-modal, so no window of the program takes input until it is closed.
    virtual void Inform(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon = BoxIcon::None) = 0;
    // Yes and No buttons, No being the default; true when Yes was chosen.
    virtual bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title) = 0;
};

// The system's boxes.
MessageBoxes& SystemMessageBoxes();

}  // namespace tw
