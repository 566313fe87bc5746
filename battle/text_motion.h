#pragma once
// How one floating text moves and fades over its life.

namespace tw::battle {

inline constexpr double kFadeFrom = 0.6;     // share of life spent fully opaque
inline constexpr double kCriticalPop = 1.5;  // a critical text's size at birth
inline constexpr double kCriticalPopSeconds = 0.15;

// 1 for the first 60 % of life, then linear to 0 at `life`.
double OpacityAt(double age, double life);

// 1, or for a critical text 1.5 at birth shrinking linearly to 1 at 0.15 s.
double ScaleAt(bool critical, double age);

// Client pixels risen after `age` seconds at `scrollSpeed` px/s at 96 DPI.
double RiseAt(double age, double scrollSpeed, int dpi);

}  // namespace tw::battle
