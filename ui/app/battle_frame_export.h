#pragma once
// A battle-preview frame leaves the program as a picture: on the clipboard, or in a PNG file.

#include <windows.h>

#include <string>

#include "ui/app/battle_pixels.h"

namespace tw::ui {

// Puts the frame on the clipboard as a device-independent bitmap; false if the clipboard
// could not be opened or the memory not had.
bool CopyFrameToClipboard(HWND owner, const Frame& frame);

// Writes the frame as a 24-bit PNG through the imaging component; the file is replaced.
// S_OK, or the error that stopped it (the file is then removed, not left half-written).
HRESULT SaveFramePng(const std::wstring& path, const Frame& frame);

}  // namespace tw::ui
