#pragma once
// The still part of a battle-preview frame: the scene picture scaled to cover the frame, with
// a training dummy standing where the damage texts rise from.

#include "ui/app/battle_pixels.h"

namespace tw::ui {

// Draws the backdrop for a frame of `frame`'s size. GDI+ must be started.
void DrawBattleBackdrop(FramePixels frame, const Picture& picture);

}  // namespace tw::ui
