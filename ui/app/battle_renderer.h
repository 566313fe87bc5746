#pragma once
// Draws the battle preview's frame at a time t: the scene picture scaled to cover the frame,
// then every text alive at t in its page's style as the values are at that moment. Keeps the
// fonts, glyph outlines and drawn texts it used in the last frame and lets go of the rest, so
// what it holds follows what is on screen and never grows with time.

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "battle/battle_scene.h"
#include "battle/motion_settings.h"
#include "cfg/page_values.h"
#include "platform/unique_handle.h"
#include "ui/app/battle_pixels.h"
#include "ui/app/battle_text.h"

namespace tw::ui {

class BattleRenderer {
public:
    // Decodes the scene picture from the module's resources and starts GDI+ for the renderer's
    // life. Without the picture the scene is a plain dark floor.
    explicit BattleRenderer(HINSTANCE module);
    ~BattleRenderer();
    BattleRenderer(const BattleRenderer&) = delete;
    BattleRenderer& operator=(const BattleRenderer&) = delete;

    // Draws the frame `in` describes into `frame` (in.width x in.height pixels), reading the
    // values now; returns the motion settings it read, with the values it had to replace.
    battle::MotionSettings Render(const PageValues& values, const battle::SceneInput& in, FramePixels frame);

    // How many drawn texts, outlines and fonts it holds now.
    struct CacheSizes {
        std::size_t sprites, paths, fonts;
    };
    CacheSizes Held() const;

private:
    const Sprite& SpriteFor(const BattleTextStyle& style, const std::string& text, double scale);
    const GlyphPath& PathFor(const BattleFontKey& font, const std::string& text);
    void PrepareBackground(const battle::SceneInput& in);
    void ForgetUnused();

    template <class Value>
    struct Kept {
        Value value;
        std::uint64_t lastFrame = 0;
    };
    struct SpriteKey {
        BattleTextStyle style;
        std::string text;
        int scaleStep;
        auto operator<=>(const SpriteKey&) const = default;
    };
    struct PathKey {
        BattleFontKey font;
        std::string text;
        auto operator<=>(const PathKey&) const = default;
    };

    ULONG_PTR gdiplusToken_ = 0;
    UniqueMemoryDc scratch_{CreateCompatibleDC(nullptr)};  // the glyph outlines are taken in it
    Picture picture_;
    Picture background_;  // the picture scaled for the last frame's size
    battle::SceneInput backgroundFor_{};
    std::uint64_t frame_ = 0;
    std::map<SpriteKey, Kept<Sprite>> sprites_;
    std::map<PathKey, Kept<GlyphPath>> paths_;
    std::map<BattleFontKey, Kept<BattleFont>> fonts_;
};

}  // namespace tw::ui
