#pragma once
// The battle preview (战斗预览): a window of its own, owned by the main window but not modal,
// where the floating texts of every kind rise and fade over the game scene in their pages'
// styles as the values are at each frame. One at a time; it keeps nothing when closed.

#include <windows.h>

#include <optional>
#include <string>

#include "cfg/page_values.h"
#include "platform/message_box.h"
#include "ui/app/battle_pixels.h"

namespace tw::ui {

inline constexpr wchar_t kBattlePreviewClass[] = L"TwBattlePreview";

// What the preview follows: the pages' values and the page on show, asked at every frame.
class BattleScheme {
public:
    virtual ~BattleScheme() = default;
    virtual const PageValues& Values() = 0;
    virtual int CurrentPage() = 0;
};

// Where Ctrl+S saves the frame: a path chosen in the system's save dialog, or nothing.
class FrameSaveDialog {
public:
    virtual ~FrameSaveDialog() = default;
    virtual std::optional<std::wstring> Choose(HWND owner) = 0;
};
FrameSaveDialog& SystemFrameSaveDialog();

struct BattlePreviewServices {
    BattleScheme& scheme;
    FrameSaveDialog& saveDialog;
    MessageBoxes& messages;
};

// Opens the preview beside `owner` on its monitor, or brings the open one to the front.
// The services must outlive the window. Returns the window, or nullptr if it could not open.
HWND ShowBattlePreview(HWND owner, const BattlePreviewServices& services);

// The open preview, or nullptr.
HWND OpenBattlePreview();

// The preview's keys (Space, 1, 2, 3, C, Ctrl+C, Ctrl+S, Esc) and its dialog navigation get
// the first look at a queued message for it. True when the message was handled.
bool TranslateBattlePreviewKeys(MSG& msg);

// For tests and tools: what the preview shows and does now.
struct BattlePreviewStatus {
    double sceneTime = 0;  // seconds
    bool paused = false;
    bool ticking = false;  // its frame timer is running
    double speed = 1;
    bool onlyCurrent = false;
    std::wstring strip;  // the status strip's text
};
std::optional<BattlePreviewStatus> BattlePreviewStatusOf(HWND preview);

// The last frame it drew, as it stands in its back buffer.
std::optional<Frame> LastBattlePreviewFrame(HWND preview);

}  // namespace tw::ui
