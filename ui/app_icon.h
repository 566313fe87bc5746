#pragma once
// The program's icon (resource APP_ICON) for window classes: the caption's small one and the
// taskbar's large one, at the system's standard sizes. Shared icons: nothing to destroy.

#include <windows.h>

namespace tw::ui {

HICON LoadAppIcon(HINSTANCE instance, bool small);

}  // namespace tw::ui
