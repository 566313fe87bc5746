#pragma once
// The modal window that explains the program's use, opened from the first link.

#include <windows.h>

#include <string_view>

namespace tw::ui {

inline constexpr wchar_t kUsageWindowClass[] = L"TwUsageWindow";
inline constexpr std::string_view kUsageTitle = "使用说明";
// Outer size at 96 DPI; the window grows taller when its texts need more lines.
inline constexpr int kUsageWidth = 419;
inline constexpr int kUsageHeight = 230;

// Control ids of the two labels.
inline constexpr int kInstructionsLabelId = 1;
inline constexpr int kStatementLabelId = 3;

// Texts of the two labels (UTF-8 source texts, lines joined by CR LF).
extern const std::string_view kUsageInstructions;
extern const std::string_view kUsageStatement;

// Where the two labels go at `dpi` and the client area that holds them: the 96-DPI places
// scaled, each label as tall as its text needs in its font (measured with DrawText), never
// shorter than described, the statement right below the instructions.
struct UsageLayout {
    RECT instructions;
    RECT statement;
    SIZE client;
};
UsageLayout LayOutUsageWindow(int dpi, HFONT instructionsFont, HFONT statementFont);

// The format both labels draw their text with.
inline constexpr UINT kUsageTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;

// Creates the window afresh at the DPI of the window it opens over, centred on the screen, and keeps every other window of
// the program disabled until it is closed by its close box, the system's close command
// or Esc. Returns after it has been destroyed; does nothing when it cannot be created.
void ShowUsageWindow();

}  // namespace tw::ui
