#pragma once
// The words that name an undoable step in the undo and redo menu items.

#include <string>

#include "editing/scheme_step.h"

namespace tw::ui {

// "撤销(&Z)\tCtrl+Z" with no step, else "撤销 " and the step's name, e.g. "撤销 还原为官方值(&Z)\tCtrl+Z".
std::wstring UndoItemText(const SchemeStep* step);
// The same for "重做(&Y)\tCtrl+Y".
std::wstring RedoItemText(const SchemeStep* step);

// What the step did, e.g. "输入字体大小", "勾选粗体", "还原为官方值".
std::wstring StepName(const SchemeStep& step);

}  // namespace tw::ui
