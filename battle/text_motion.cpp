/*
 * Pure curves of a text's age: opacity holds at 1 and then falls linearly, a critical text's scale
 * shrinks from its pop size, and the rise grows with scroll speed scaled by DPI.
 */
#include "battle/text_motion.h"

#include <algorithm>

namespace tw::battle {

double OpacityAt(double age, double life) {
    if (life <= 0 || age >= life) return 0;
    const double share = age / life;
    if (share <= kFadeFrom) return 1;
    return std::clamp((1 - share) / (1 - kFadeFrom), 0.0, 1.0);
}

double ScaleAt(bool critical, double age) {
    if (!critical || age >= kCriticalPopSeconds) return 1;
    return kCriticalPop - (kCriticalPop - 1) * std::max(0.0, age) / kCriticalPopSeconds;
}

double RiseAt(double age, double scrollSpeed, int dpi) { return age * scrollSpeed * dpi / 96.0; }

}  // namespace tw::battle
