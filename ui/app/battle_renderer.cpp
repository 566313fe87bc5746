/*
 * Renders each battle preview frame by copying a cached backdrop, then blending one sprite for
 * each live text in the scene built from the current settings. Render bumps a frame counter first.
 * PathFor and SpriteFor stamp every font, outline and sprite they hand out with that counter. At
 * the end of a drawn frame, ForgetUnused drops each entry not stamped in that frame. The backdrop
 * is rebuilt only when the frame size changes, and a sprite hit still refreshes its outline and
 * font so they survive with it.
 */
#include "ui/app/battle_renderer.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/text.h"
#include "ui/app/battle_backdrop.h"
#include "ui/widgets/preview_picture.h"

namespace tw::ui {
namespace {

// A critical text's pop is drawn in steps of a twentieth of its size, each drawn once.
constexpr double kScaleSteps = 20.0;

// The scene picture's size, for the anchors when the picture could not be decoded.
constexpr int kPictureWidth = 1534;
constexpr int kPictureHeight = 336;

// With no decodable bitmap the picture keeps no pixels but still reports the fixed size, so scene
// positions derived from it do not move.
Picture DecodeScenePicture(HINSTANCE module) {
    Picture picture;
    const UniqueBitmap bitmap = DecodeLargePreviewPicture(module);
    DIBSECTION section{};
    if (!bitmap || GetObjectW(bitmap.get(), sizeof(section), &section) != sizeof(section) || !section.dsBm.bmBits) {
        picture.width = kPictureWidth;  // the floor stays plain, the anchors where they would be
        picture.height = kPictureHeight;
        return picture;
    }
    picture.width = section.dsBm.bmWidth;
    // The height is taken as a magnitude because a DIB's height carries a sign for its row order.
    picture.height = std::abs(section.dsBm.bmHeight);
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
    std::memcpy(picture.pixels.data(), section.dsBm.bmBits, picture.pixels.size() * 4);  // 32-bit top-down rows
    return picture;
}

template <class Map>
void EraseUnused(Map& map, std::uint64_t frame) {
    // Keeps only entries stamped with this frame; anything last used in an earlier frame is
    // erased.
    std::erase_if(map, [frame](const auto& entry) { return entry.second.lastFrame != frame; });
}

}  // namespace

BattleRenderer::BattleRenderer(HINSTANCE module) : picture_(DecodeScenePicture(module)) {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&gdiplusToken_, &input, nullptr);
}

BattleRenderer::~BattleRenderer() {
    // The caches are emptied here, before GDI+ is shut down, instead of by member destruction,
    // which runs after this body.
    sprites_.clear();
    paths_.clear();
    fonts_.clear();
    if (gdiplusToken_) Gdiplus::GdiplusShutdown(gdiplusToken_);
}

BattleRenderer::CacheSizes BattleRenderer::Held() const { return {sprites_.size(), paths_.size(), fonts_.size()}; }

const GlyphPath& BattleRenderer::PathFor(const BattleFontKey& font, const std::string& text) {
    PathKey key{font, text};
    auto found = paths_.find(key);
    if (found == paths_.end()) {
        auto kept = fonts_.find(font);
        if (kept == fonts_.end()) kept = fonts_.emplace(font, Kept<BattleFont>{CreateBattleFont(font)}).first;
        kept->second.lastFrame = frame_;
        GlyphPath path = MakeGlyphPath(scratch_.get(), kept->second.value, WidenUtf8(text));
        found = paths_.emplace(std::move(key), Kept<GlyphPath>{std::move(path)}).first;
    } else if (auto kept = fonts_.find(font); kept != fonts_.end()) {
        kept->second.lastFrame = frame_;  // a font stays while a text of its style is drawn
    }
    found->second.lastFrame = frame_;
    return found->second.value;
}

const Sprite& BattleRenderer::SpriteFor(const BattleTextStyle& style, const std::string& text, double scale) {
    // The scale is rounded to twentieths, so 1.37 gives step 27 and is drawn at 1.35; nearby
    // scales share one sprite.
    const int step = int(std::lround(scale * kScaleSteps));
    SpriteKey key{style, text, step};
    auto found = sprites_.find(key);
    if (found == sprites_.end()) {
        Sprite sprite = RasteriseText(PathFor(style.font, text), style, step / kScaleSteps);
        found = sprites_.emplace(std::move(key), Kept<Sprite>{std::move(sprite)}).first;
    } else {
        PathFor(style.font, text);  // keeps the outline for the steps still to come
    }
    found->second.lastFrame = frame_;
    return found->second.value;
}

void BattleRenderer::PrepareBackground(const battle::SceneInput& in) {
    // Only the size decides a redraw; the other fields kept in backgroundFor_ are not compared.
    if (!background_.pixels.empty() && backgroundFor_.width == in.width && backgroundFor_.height == in.height) return;
    background_.width = in.width;
    background_.height = in.height;
    background_.pixels.assign(std::size_t(in.width) * std::size_t(in.height), 0);
    DrawBattleBackdrop({background_.pixels.data(), in.width, in.height}, picture_);
    backgroundFor_ = in;
}

void BattleRenderer::ForgetUnused() {
    EraseUnused(sprites_, frame_);
    EraseUnused(paths_, frame_);
    EraseUnused(fonts_, frame_);
}

battle::MotionSettings BattleRenderer::Render(const PageValues& values, const battle::SceneInput& in,
                                              FramePixels frame) {
    // Incremented before anything is looked up, so stamps from the previous frame no longer match.
    ++frame_;
    battle::MotionSettings settings = battle::ReadMotionSettings(values);
    // An empty or null frame returns the settings without drawing or pruning, so the caches stay
    // as they were.
    if (frame.width <= 0 || frame.height <= 0 || !frame.bits) return settings;

    battle::SceneInput scene = in;
    scene.width = frame.width;
    scene.height = frame.height;
    PrepareBackground(scene);
    // The background was just sized to frame.width by frame.height, so this copies that many
    // 32-bit pixels.
    std::memcpy(frame.bits, background_.pixels.data(), background_.pixels.size() * 4);

    // Each page's style is read once a frame, when its first text is drawn.
    std::array<std::optional<BattleTextStyle>, kPageCount + 1> styles;
    for (const battle::LiveText& text : battle::SceneAt(settings, scene, picture_.width, picture_.height)) {
        // Only pages 2 through kPageCount are drawn; any other page is skipped, which also keeps
        // the index inside styles.
        if (text.page < 2 || text.page > kPageCount) continue;
        auto& style = styles[std::size_t(text.page)];
        if (!style) style = ReadBattleTextStyle(values, text.page, scene.dpi);
        BlendSprite(frame, SpriteFor(*style, text.text, text.scale), text.x, text.y, text.opacity);
    }
    // Runs after every text has been looked up, so what survives is what this frame used.
    ForgetUnused();
    return settings;
}

}  // namespace tw::ui
