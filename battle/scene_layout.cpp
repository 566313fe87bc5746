#include "battle/scene_layout.h"

#include <algorithm>

#include "battle/kind_texts.h"

namespace tw::battle {
namespace {

// Fractions of the picture (tools/make-preview-picture.sh draws the champion at x 150 of
// 767, standing on y 128 of 168, its hat tip at 54 and its health bar from 33 to 40).
constexpr double kChampionX = 150.0 / 767.0;
// The target stands 35 % of a 16:9 window's width to the right: such a window shows
// (16 / 9) / (767 / 168) of the picture's width.
constexpr double kTargetX = kChampionX + 0.35 * (16.0 / 9.0) / (767.0 / 168.0);
constexpr double kTextStartY = 50.0 / 168.0;  // just above the hat tip
constexpr double kGroundY = 128.0 / 168.0;
// The crop centres the point between the two figures where it can.
constexpr double kFocusX = (kChampionX + kTargetX) / 2;

double FractionX(Anchor anchor) { return anchor == Anchor::Target ? kTargetX : kChampionX; }

Point At(double fx, double fy, const Placement& p, int pictureWidth, int pictureHeight) {
    return {p.offsetX + fx * pictureWidth * p.scale, p.offsetY + fy * pictureHeight * p.scale};
}

}  // namespace

Placement CoverPlacement(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {1, 0, 0};
    const double scale = std::max(double(clientWidth) / pictureWidth, double(clientHeight) / pictureHeight);
    const double width = pictureWidth * scale, height = pictureHeight * scale;
    const double focused = clientWidth / 2.0 - kFocusX * width;
    const double x = std::clamp(focused, std::min(0.0, clientWidth - width), 0.0);
    const double y = std::min(0.0, (clientHeight - height) / 2);
    return {scale, x, y};
}

Point AnchorPoint(Anchor anchor, const Placement& placement, int pictureWidth, int pictureHeight) {
    return At(FractionX(anchor), kTextStartY, placement, pictureWidth, pictureHeight);
}

Point GroundPoint(Anchor anchor, const Placement& placement, int pictureWidth, int pictureHeight) {
    return At(FractionX(anchor), kGroundY, placement, pictureWidth, pictureHeight);
}

}  // namespace tw::battle
