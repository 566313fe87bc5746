#pragma once
// What the battle preview's status strip says: one line per value the preview could not use
// as typed, and the tooltip that says what the preview is and is not.

#include <string>
#include <vector>

#include "battle/motion_settings.h"

namespace tw::ui {

// E.g. 衰减时间 "abc" 无法识别，按 2.2 秒预览 (page 1's values are named without their page).
std::wstring ReplacementWords(const battle::Replacement& replaced);

// Every replacement, joined into the strip's one line; empty when there is none.
std::wstring StatusStripWords(const std::vector<battle::Replacement>& replaced);

extern const wchar_t kBattleFidelityNote[];

}  // namespace tw::ui
