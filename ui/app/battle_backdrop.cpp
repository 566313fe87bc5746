#include "ui/app/battle_backdrop.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "battle/kind_texts.h"
#include "battle/scene_layout.h"

namespace tw::ui {
namespace {

using Gdiplus::REAL;

// A straw dummy on a post, in the picture's dark palette, `unit` client pixels to one pixel of
// the small picture; (x, ground) is where it stands.
void DrawDummy(FramePixels frame, double x, double ground, double unit) {
    Gdiplus::Bitmap bitmap(frame.width, frame.height, frame.width * 4, PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(frame.bits));
    Gdiplus::Graphics g(&bitmap);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const auto u = [unit](double v) { return REAL(v * unit); };
    const REAL cx = REAL(x), gy = REAL(ground);

    const Gdiplus::SolidBrush shadow(Gdiplus::Color(110, 0, 0, 0));
    g.FillEllipse(&shadow, cx - u(22), gy - u(5), u(44), u(10));
    const Gdiplus::SolidBrush wood(Gdiplus::Color(255, 92, 62, 38));
    g.FillRectangle(&wood, cx - u(3), gy - u(44), u(6), u(44));   // the post
    g.FillRectangle(&wood, cx - u(24), gy - u(46), u(48), u(5));  // the arms
    const Gdiplus::SolidBrush straw(Gdiplus::Color(255, 150, 120, 70));
    const Gdiplus::Pen rope(Gdiplus::Color(255, 70, 48, 30), u(1.5));
    g.FillEllipse(&straw, cx - u(14), gy - u(58), u(28), u(36));  // the body
    g.DrawEllipse(&rope, cx - u(14), gy - u(58), u(28), u(36));
    g.DrawLine(&rope, cx - u(13), gy - u(40), cx + u(13), gy - u(40));
    g.FillEllipse(&straw, cx - u(9), gy - u(74), u(18), u(18));  // the head
    g.DrawEllipse(&rope, cx - u(9), gy - u(74), u(18), u(18));
    const Gdiplus::Pen mark(Gdiplus::Color(255, 150, 30, 30), u(2));
    g.DrawEllipse(&mark, cx - u(6), gy - u(49), u(12), u(12));  // the mark on its chest
}

}  // namespace

void DrawBattleBackdrop(FramePixels frame, const Picture& picture) {
    const battle::Placement placement =
        battle::CoverPlacement(picture.width, picture.height, frame.width, frame.height);
    DrawScaledPicture(frame, picture, placement.scale, placement.offsetX, placement.offsetY);
    const battle::Point ground = battle::GroundPoint(battle::Anchor::Target, placement, picture.width, picture.height);
    // The picture's own figures are drawn at twice the small picture's pixels.
    DrawDummy(frame, ground.x, ground.y, placement.scale * picture.height / 168.0);
}

}  // namespace tw::ui
