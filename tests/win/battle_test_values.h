/*
 * Supplies battle-preview tests with page values and pixel measurements. EditedPageValues answers
 * each text, flag or colour query from its own override map for that page and field, and otherwise
 * from the OfficialPageValues it holds, so a test changes a few values with chained Set calls
 * before handing it on. TintOf sorts a BGRX pixel into one of three pure tints by fixed
 * thresholds. Measure counts a tint's pixels inside a box clipped to the frame and sums their
 * coordinates, from which TintStats gives the centre.
 */
#pragma once
// Page values for battle-preview tests: the official scheme with a few values changed.

#include <map>
#include <utility>

#include "cfg/official_page_values.h"
#include "ui/app/battle_pixels.h"

namespace tw::test {

class EditedPageValues final : public PageValues {
public:
    EditedPageValues& Set(int page, StyleField field, Bytes text) {
        texts_[{page, field}] = std::move(text);
        return *this;
    }
    EditedPageValues& Set(int page, StyleField field, bool on) {
        flags_[{page, field}] = on;
        return *this;
    }
    EditedPageValues& Set(int page, StyleField field, Colour colour) {
        colours_[{page, field}] = colour;
        return *this;
    }
    Bytes Text(int page, StyleField field) const override {
        const auto found = texts_.find({page, field});
        // Texts, flags and colours sit in separate maps, so setting one kind for a page and field
        // leaves the other kinds at their official values.
        return found != texts_.end() ? found->second : official_.Text(page, field);
    }
    bool Checked(int page, StyleField field) const override {
        const auto found = flags_.find({page, field});
        return found != flags_.end() ? found->second : official_.Checked(page, field);
    }
    Colour ColourOf(int page, StyleField field) const override {
        const auto found = colours_.find({page, field});
        return found != colours_.end() ? found->second : official_.ColourOf(page, field);
    }

private:
    OfficialPageValues official_;
    std::map<std::pair<int, StyleField>, Bytes> texts_;
    std::map<std::pair<int, StyleField>, bool> flags_;
    std::map<std::pair<int, StyleField>, Colour> colours_;
};

// Pixels of a frame by the colour they show most: the probes' pure colours survive
// anti-aliasing at the glyphs' inner pixels.
enum class Tint { Other, Magenta, Green, Blue };

inline Tint TintOf(std::uint32_t bgrx) {
    // The blue byte is the lowest: 0x00FF00FF gives b 255, g 0 and r 255, which the first test
    // below calls Magenta.
    const int b = int(bgrx & 0xFF), g = int((bgrx >> 8) & 0xFF), r = int((bgrx >> 16) & 0xFF);
    if (r > 180 && b > 180 && g < 70) return Tint::Magenta;
    if (g > 180 && r < 70 && b < 70) return Tint::Green;
    if (b > 180 && r < 70 && g < 70) return Tint::Blue;
    return Tint::Other;
}

struct TintStats {
    long count = 0;
    double sumX = 0, sumY = 0;
    // With no matching pixels the centre is 0 instead of a division by zero.
    double CentreX() const { return count ? sumX / count : 0; }
    double CentreY() const { return count ? sumY / count : 0; }
};

// The default box, 1 << 20 on each side, is clipped to the frame below and so stands for the whole
// frame.
inline TintStats Measure(const ui::Frame& frame, Tint tint, RECT box = {0, 0, 1 << 20, 1 << 20}) {
    TintStats stats;
    const LONG right = std::min<LONG>(box.right, frame.width), bottom = std::min<LONG>(box.bottom, frame.height);
    for (LONG y = std::max<LONG>(0, box.top); y < bottom; ++y)
        for (LONG x = std::max<LONG>(0, box.left); x < right; ++x)
            if (TintOf(frame.At(int(x), int(y))) == tint) {
                ++stats.count;
                stats.sumX += double(x);
                stats.sumY += double(y);
            }
    return stats;
}

}  // namespace tw::test
