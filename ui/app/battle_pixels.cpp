/*
 * Composites text sprites onto a frame and fills a frame from a scaled picture, both writing
 * straight into 32-bit pixel rows through FramePixels::At. BlendSprite clips the sprite's
 * rectangle to the frame, skips fully empty pixels and mixes premultiplied colour using an opacity
 * held in 1/256 steps. DrawScaledPicture works out one pair of source indices and a weight for
 * each frame column and each row up front, then mixes four neighbours for every output pixel. Both
 * functions write an opaque top byte into every pixel they touch.
 */
#include "ui/app/battle_pixels.h"

#include <algorithm>
#include <cmath>

namespace tw::ui {
namespace {

// Takes the 8-bit channel that starts at bit `shift`: 0, 8 and 16 are the three colour bytes of
// BGRX/BGRA, and 24 is alpha.
inline std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

}  // namespace

void BlendSprite(FramePixels frame, const Sprite& sprite, double x, double y, double opacity) {
    // Opacity becomes an integer factor out of 256, so 1.0 gives 256 and a later >> 8 leaves a
    // channel unchanged, while 0.5 gives 128; values outside 0..1 are clamped first.
    const int alpha = int(std::lround(std::clamp(opacity, 0.0, 1.0) * 256.0));
    // With nothing visible or no pixels, it returns before any indexing into the sprite.
    if (alpha <= 0 || sprite.pixels.empty()) return;
    // Top-left corner of the sprite in frame pixels, chosen so the anchor lands on (x, y): x 100.4
    // with anchorX 20 gives left 80.
    const int left = int(std::lround(x - sprite.anchorX));
    const int top = int(std::lround(y - sprite.anchorY));
    // x0..x1 and y0..y1 are the sprite's own coordinates that fall inside the frame; a sprite 5
    // pixels off the left edge (left -5) starts at sx 5, and one wholly outside gives empty
    // ranges.
    const int x0 = std::max(0, -left);
    const int y0 = std::max(0, -top);
    const int x1 = std::min(sprite.width, frame.width - left);
    const int y1 = std::min(sprite.height, frame.height - top);
    for (int sy = y0; sy < y1; ++sy) {
        const std::uint32_t* source = &sprite.pixels[std::size_t(sy) * std::size_t(sprite.width)];
        // target[sx] is the frame pixel at column left + sx of row top + sy.
        std::uint32_t* target = &frame.At(left, top + sy);
        for (int sx = x0; sx < x1; ++sx) {
            const std::uint32_t s = source[sx];
            if (s == 0) continue;  // most of a text's box is empty
            // Premultiplied: out = src * alpha + dst * (1 - srcAlpha * alpha).
            const std::uint32_t a = (Channel(s, 24) * std::uint32_t(alpha)) >> 8;
            // With alpha 128 and a source alpha of 255, a is 127 and keep is 128, so the
            // destination keeps about half its weight.
            const std::uint32_t keep = 255 - a;
            const std::uint32_t d = target[sx];
            std::uint32_t out = 0xFF000000u;
            // Only the three colour channels (shifts 0, 8, 16) are mixed; the top byte of the
            // result stays 0xFF.
            for (int shift = 0; shift <= 16; shift += 8) {
                // The source is already premultiplied, so it is only scaled by opacity; the
                // destination term adds 127 before dividing by 255 so it rounds to the nearest
                // value.
                const std::uint32_t c =
                    ((Channel(s, shift) * std::uint32_t(alpha)) >> 8) + (Channel(d, shift) * keep + 127) / 255;
                // The sum is capped at 255 so it cannot spill into the next channel.
                out |= std::min<std::uint32_t>(c, 255) << shift;
            }
            target[sx] = out;
        }
    }
}

void DrawScaledPicture(FramePixels frame, const Picture& picture, double scale, double offsetX, double offsetY) {
    // With no picture or a non-positive scale the frame gets a flat fill, and the division by
    // scale below is never reached.
    if (picture.pixels.empty() || scale <= 0) {
        std::fill(frame.bits, frame.bits + std::size_t(frame.width) * std::size_t(frame.height), 0xFF202020u);
        return;
    }
    // For each column once: the two source columns and the weight of the second, in 1/256.
    struct Tap {
        int first, second, weight;
    };
    // Maps the centre of each output index back into the picture and clamps it to 0..limit-1; with
    // scale 2, offset 0 and i 3, (3.5 / 2) - 0.5 = 1.25 gives first 1, second 2 and weight 64.
    const auto taps = [scale](int count, double offset, int limit) {
        std::vector<Tap> out(std::size_t(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            const double at = std::clamp((i + 0.5 - offset) / scale - 0.5, 0.0, double(limit - 1));
            const int first = int(at);
            // At the last picture column or row, `second` is clamped to the same index, so the
            // edge repeats instead of being read past.
            out[std::size_t(i)] = {first, std::min(first + 1, limit - 1), int((at - first) * 256)};
        }
        return out;
    };
    const std::vector<Tap> columns = taps(frame.width, offsetX, picture.width);
    const std::vector<Tap> rows = taps(frame.height, offsetY, picture.height);
    // Mixes two pixels with weight w out of 256 on q; w 0 returns p's colours, and because w stays
    // below 256 each channel stays within 0..255.
    const auto mix = [](std::uint32_t p, std::uint32_t q, int w) {
        std::uint32_t out = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int c = (int(Channel(p, shift)) * (256 - w) + int(Channel(q, shift)) * w) >> 8;
            out |= std::uint32_t(c) << shift;
        }
        return out;
    };
    for (int y = 0; y < frame.height; ++y) {
        const Tap& row = rows[std::size_t(y)];
        const std::uint32_t* upper = &picture.pixels[std::size_t(row.first) * std::size_t(picture.width)];
        const std::uint32_t* lower = &picture.pixels[std::size_t(row.second) * std::size_t(picture.width)];
        for (int x = 0; x < frame.width; ++x) {
            const Tap& column = columns[std::size_t(x)];
            // Bilinear: mixes horizontally in the upper and lower source rows, then mixes the two
            // results vertically by the row weight.
            frame.At(x, y) = mix(mix(upper[column.first], upper[column.second], column.weight),
                                 mix(lower[column.first], lower[column.second], column.weight), row.weight);
        }
    }
}

}  // namespace tw::ui
