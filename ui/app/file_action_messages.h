#pragma once
// The words the user reads after a file action: one box per outcome, and the
// question asked before the game's original file is put back.

#include <optional>
#include <string>
#include <string_view>

#include "cfg/file_actions.h"

namespace tw::ui {

enum class FileAction { Save, Apply, Restore };

struct MessageText {
    std::wstring_view text, title;
    bool operator==(const MessageText&) const = default;
};

inline constexpr std::wstring_view kFailureTitle = L"失败了";
inline constexpr std::wstring_view kSuccessTitle = L"Oh ye 成功了";

// The box for what came of `action`; none for a save that worked.
std::optional<MessageText> FileActionMessage(FileAction action, FileOutcome outcome);

// The box after a save-as that failed: names the file and the cause.
std::wstring SaveAsFailure(std::wstring_view path, FileOutcome outcome);

// The Yes/No question before a restore, naming the game's file by its path: the kept
// original goes back, or, where the game had no file before, the program's file goes.
std::wstring RestoreQuestion(std::wstring_view gameCfgPath);
std::wstring RemoveProgramFileQuestion(std::wstring_view gameCfgPath);
inline constexpr std::wstring_view kRestoreQuestionTitle = L"还原游戏原文件";

}  // namespace tw::ui
