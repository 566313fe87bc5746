#pragma once
// Where the scene picture lies in the window and where its two figures stand.

namespace tw::battle {

enum class Anchor;

struct Placement {            // the picture scaled to cover the client area, edges cropped
    double scale;             // picture pixels -> client pixels
    double offsetX, offsetY;  // client position of the picture's top-left (<= 0)
};

// The picture is ui/app/preview@2x.jpg, far wider than a window: it is scaled to cover the
// client area with its aspect kept, and the crop keeps the champion and the target in view.
Placement CoverPlacement(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight);

struct Point {
    double x, y;
};

// Where texts of an anchor start: just above the figure's head, in client pixels.
Point AnchorPoint(Anchor anchor, const Placement& placement, int pictureWidth, int pictureHeight);

// Where the figure of an anchor stands on the floor, in client pixels (for drawing a dummy
// at the target: it spans from here up to a little below AnchorPoint).
Point GroundPoint(Anchor anchor, const Placement& placement, int pictureWidth, int pictureHeight);

}  // namespace tw::battle
