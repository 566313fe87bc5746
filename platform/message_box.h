#pragma once
// The program's message boxes: no owner, task-modal, one OK button, no icon.

#include <functional>
#include <string_view>

namespace tw {

void ShowMessageBox(std::wstring_view text, std::wstring_view title);

// While one lives, every ShowMessageBox goes to `handler` instead of the screen,
// so tests can record the text and title without a box to close.
class MessageBoxRedirect {
public:
    using Handler = std::function<void(std::wstring_view text, std::wstring_view title)>;
    explicit MessageBoxRedirect(Handler handler);
    ~MessageBoxRedirect();
    MessageBoxRedirect(const MessageBoxRedirect&) = delete;
    MessageBoxRedirect& operator=(const MessageBoxRedirect&) = delete;

private:
    Handler previous_;
};

}  // namespace tw
