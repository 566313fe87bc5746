#pragma once
// The battle preview's frames as plain pixels: 32-bit BGRX rows, top row first. The renderer
// draws into any such block, a window's back buffer or a frame in memory alike, so tests and
// tools take frames without a screen.

#include <cstdint>
#include <vector>

namespace tw::ui {

// A block of pixels someone else owns; `width` pixels per row, no padding.
struct FramePixels {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;

    std::uint32_t& At(int x, int y) const { return bits[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// A frame in memory, for tests, tools and the picture the preview copies or saves.
struct Frame {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;

    Frame() = default;
    Frame(int w, int h) : pixels(std::size_t(w) * std::size_t(h)), width(w), height(h) {}
    FramePixels View() { return {pixels.data(), width, height}; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// A text drawn once with its shadow, outline and fill, premultiplied BGRA, kept for as long as
// the text is alive. (anchorX, anchorY) is the text's bottom centre inside the block.
struct Sprite {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    double anchorX = 0;
    double anchorY = 0;
};

// Lays the sprite over the frame with its anchor at (x, y), its every pixel's alpha scaled by
// `opacity` (0..1), so shadow, outline and fill fade as one; clipped to the frame.
void BlendSprite(FramePixels frame, const Sprite& sprite, double x, double y, double opacity);

// A picture in memory, BGRX, as decoded.
struct Picture {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

// Fills the frame with the picture scaled by `scale` (picture -> frame pixels) and placed with
// its top-left corner at (offsetX, offsetY), sampled bilinearly; edges outside are clamped.
void DrawScaledPicture(FramePixels frame, const Picture& picture, double scale, double offsetX, double offsetY);

}  // namespace tw::ui
