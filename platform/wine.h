#pragma once
// Whether the program runs under Wine, for the few places where Wine must be met
// differently from Windows to behave as Windows does.

namespace tw {

bool RunningUnderWine();

}  // namespace tw
