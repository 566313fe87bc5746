/*
 * Turns the boxes' typed texts into motion settings. Each decay, scroll speed and priority is read
 * with ReadDecimal or ReadWhole. Text that is empty, not a number or negative falls back to the
 * official scheme's number, and a number above its cap becomes the cap. Each fallback is appended
 * to the settings' list together with the typed bytes. Page 1's decay is read first because pages
 * without a decay box of their own reuse it.
 */
#include "battle/motion_settings.h"

#include <algorithm>

#include "battle/value_text.h"
#include "cfg/cfg_text.h"
#include "cfg/official_page_values.h"
#include "scheme/official_values.h"

namespace tw::battle {
namespace {

using F = StyleField;
using Why = Replacement::Why;

double OfficialNumber(int page, StyleField field) { return ReadDecimal(OfficialText(page, field)).value; }

// The number a box stands for, the official one where its text is unusable; `cap` bounds it.
// Every replacement is recorded.
double Usable(const PageValues& values, int page, StyleField field, bool whole, double cap,
              std::vector<Replacement>& replaced) {
    // Held by value so that replace can move it into the record; each path calls replace at most
    // once.
    Bytes typed = values.Text(page, field);
    const NumberRead read = whole ? ReadWhole(typed) : ReadDecimal(typed);
    const auto replace = [&](double used, Why why) {
        replaced.push_back({page, field, std::move(typed), used, why});
        return used;
    };
    switch (read.outcome) {
        case NumberRead::Outcome::Empty: return replace(OfficialNumber(page, field), Why::Empty);
        case NumberRead::Outcome::NotANumber: return replace(OfficialNumber(page, field), Why::NotANumber);
        case NumberRead::Outcome::Negative: return replace(OfficialNumber(page, field), Why::Negative);
        case NumberRead::Outcome::Number: break;
    }
    // Only typed numbers are capped; an official fallback is returned without this check.
    if (read.value > cap) return replace(cap, Why::Capped);
    return read.value;
}

}  // namespace

MotionSettings ReadMotionSettings(const PageValues& values) {
    MotionSettings s;
    constexpr double kNoCap = 1e9;
    // Pages that PageHas reports as lacking a decay box take this value and add no replacement of
    // their own.
    const double baseDecay = s.decay[1] = Usable(values, 1, F::Decay, false, kDecayCap, s.replaced);
    s.scrollSpeed = Usable(values, 1, F::ScrollSpeed, false, kScrollSpeedCap, s.replaced);
    for (int page = 2; page <= kPageCount; ++page) {
        s.decay[page] =
            PageHas(page, F::Decay) ? Usable(values, page, F::Decay, false, kDecayCap, s.replaced) : baseDecay;
        // Typing "2000000000" reads as a whole number, exceeds 1e9 and is recorded as Capped at
        // 1e9, which still fits an int.
        s.priority[page] = static_cast<int>(Usable(values, page, F::Priority, true, kNoCap, s.replaced));
    }
    // Kept at least 1, so a template value of 0 or less still lets one text live.
    s.maxItems = std::max(1, TemplateMaxItems());
    return s;
}

MotionSettings OfficialMotionSettings() { return ReadMotionSettings(OfficialPageValues()); }

}  // namespace tw::battle
