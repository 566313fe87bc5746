/*
 * Passes the fixed address to the shell's Open and does nothing more.
 */
#include "ui/app/font_download.h"

#include "platform/shell.h"

namespace tw::ui {

void OpenFontDownloadPage(ShellOpen& shell) { shell.Open(kFontDownloadAddress); }

}  // namespace tw::ui
