/*
 * Opens the font download address through the shell.
 */
#include "ui/font_download.h"

#include "platform/shell.h"

namespace tw::ui {

void OpenFontDownloadPage() { OpenWithShell(kFontDownloadAddress); }

}  // namespace tw::ui
