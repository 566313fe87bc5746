/*
 * Builds the status strip's wording. Each replacement becomes one line naming the page when it is
 * 2 through kPageCount, then the field, why the typed value was refused, and the number and unit
 * used instead. StatusStripWords joins these lines.
 */
#include "ui/app/battle_words.h"

#include <cstdio>

#include "platform/text.h"
#include "scheme/float_text_page.h"

namespace tw::ui {

const wchar_t kBattleFidelityNote[] =
    L"这是对游戏如何绘制这些数值的大致印象，并非游戏自己的渲染器：字形、描边、阴影与动作都可能与游戏中略有不同。";

namespace {

struct FieldWords {
    StyleField field;
    const wchar_t* name;
    const wchar_t* unit;  // after the number previewed instead
};

constexpr FieldWords kFieldWords[] = {
    {StyleField::Decay, L"衰减时间", L" 秒"},
    {StyleField::ScrollSpeed, L"滚动速度", L" 像素/秒"},
    {StyleField::Priority, L"优先级", L""},
};

// Fields missing from the table give null; ReplacementWords then returns an empty line, which the
// strip skips.
const FieldWords* WordsOf(StyleField field) {
    for (const FieldWords& words : kFieldWords)
        if (words.field == field) return &words;
    return nullptr;
}

std::wstring Number(double value) {
    char text[32];
    // %g keeps numbers short: 2.2 prints as 2.2, 1000000 as 1e+06.
    std::snprintf(text, sizeof(text), "%g", value);
    return WidenUtf8(text);
}

}  // namespace

std::wstring ReplacementWords(const battle::Replacement& replaced) {
    const FieldWords* words = WordsOf(replaced.field);
    if (!words) return {};
    std::wstring line;
    if (replaced.page >= 2 && replaced.page <= kPageCount) line = WidenUtf8(Page(replaced.page).caption) + L"的";
    line += words->name;
    // The typed value is widened from ANSI and quoted with a space on each side; the Empty case
    // uses no quote.
    const std::wstring typed = L" \"" + WidenAnsi(replaced.typed) + L"\" ";
    switch (replaced.why) {
        case battle::Replacement::Why::Empty: line += L"为空"; break;
        case battle::Replacement::Why::NotANumber: line += typed + L"无法识别"; break;
        case battle::Replacement::Why::Negative: line += typed + L"为负数"; break;
        case battle::Replacement::Why::Capped: line += typed + L"超过上限"; break;
    }
    return line + L"，按 " + Number(replaced.used) + words->unit + L"预览";
}

std::wstring StatusStripWords(const std::vector<battle::Replacement>& replaced) {
    std::wstring strip;
    for (const battle::Replacement& one : replaced) {
        const std::wstring line = ReplacementWords(one);
        if (line.empty()) continue;
        // The separator goes only between lines, never before the first.
        if (!strip.empty()) strip += L"；";
        strip += line;
    }
    return strip;
}

}  // namespace tw::ui
