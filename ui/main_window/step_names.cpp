/*
 * Builds the texts of the undo and redo menu items. StepName picks a verb from the step's kind
 * and, for field steps, adds the label words of the step's first field. ItemText joins a verb, the
 * optional step name and the accelerator suffix.
 */
#include "ui/main_window/step_names.h"

namespace tw::ui {
namespace {

// The field as its label on the page calls it.
const wchar_t* FieldWords(StyleField field) {
    // Every enumerator returns here; the trailing empty string only covers a value outside the
    // enum.
    switch (field) {
        case StyleField::FontName: return L"字体名称";
        case StyleField::Bold: return L"粗体";
        case StyleField::Italic: return L"斜体";
        case StyleField::FontSize: return L"字体大小";
        case StyleField::Color: return L"字体颜色";
        case StyleField::ShadowColor: return L"阴影颜色";
        case StyleField::Outline: return L"字体描边";
        case StyleField::OutlineColor: return L"描边颜色";
        case StyleField::Priority: return L"优先级";
        case StyleField::Decay: return L"衰减时间";
        case StyleField::ScrollSpeed: return L"滚动速度";
    }
    return L"";
}

// A null step gives the bare verb plus key, e.g. 撤销(&Z)\tCtrl+Z. Otherwise a space and the step
// name come between them, so the mnemonic and shortcut follow the name.
std::wstring ItemText(const wchar_t* verb, const SchemeStep* step, const wchar_t* key) {
    std::wstring text = verb;
    if (step) text += L" " + StepName(*step);
    return text + key;
}

}  // namespace

std::wstring StepName(const SchemeStep& step) {
    // An empty step has no field 0 to read, so it falls back to the font-name field. Only the
    // first field names a step, even when the step holds several.
    const StyleField field = step.Empty() ? StyleField::FontName : step.FieldAt(0);
    switch (step.Kind()) {
        case StepKind::Typing: return std::wstring(L"输入") + FieldWords(field);
        case StepKind::Tick:
            // A tick step is named by the after-value of its first field: checked gives the tick
            // verb, unchecked the cancel verb.
            return std::wstring(step.ValueAt(0, StepSide::After).on ? L"勾选" : L"取消") + FieldWords(field);
        case StepKind::Colour: return std::wstring(L"选择") + FieldWords(field);
        case StepKind::FontChoice: return L"选择字体";
        case StepKind::Restore: return L"还原为官方值";
        case StepKind::Load: return L"打开方案";
        case StepKind::SpreadFontName: return L"字体名称用到所有页";
        case StepKind::SpreadFontStyle: return L"字体样式用到所有页";
        case StepKind::SpreadAll: return L"全部设置用到所有页";
    }
    return L"";
}

std::wstring UndoItemText(const SchemeStep* step) { return ItemText(L"撤销", step, L"(&Z)\tCtrl+Z"); }

std::wstring RedoItemText(const SchemeStep* step) { return ItemText(L"重做", step, L"(&Y)\tCtrl+Y"); }

}  // namespace tw::ui
