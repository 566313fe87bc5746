#pragma once
// The modal window that explains the program's use, opened from the first link.

#include <windows.h>

#include <string_view>

namespace tw::ui {

inline constexpr wchar_t kUsageWindowClass[] = L"TwUsageWindow";
inline constexpr std::string_view kUsageTitle = "使用说明";
inline constexpr int kUsageWidth = 419;
inline constexpr int kUsageHeight = 230;

// Control ids of the two labels.
inline constexpr int kInstructionsLabelId = 1;
inline constexpr int kStatementLabelId = 3;

// Texts of the two labels (UTF-8 source texts, lines joined by CR LF).
extern const std::string_view kUsageInstructions;
extern const std::string_view kUsageStatement;

// Creates the window afresh, centred on the screen, and keeps every other window of
// the program disabled until it is closed by its close box, the system's close command
// or Esc. Returns after it has been destroyed; does nothing when it cannot be created.
void ShowUsageWindow();

}  // namespace tw::ui
