/*
 * Declares the coin counter, which reads the score but never changes it, and keeps its layout and
 * pulse settings as fields that its member table exposes by name.
 */
#pragma once

#include "game/components/gui/base/GlyphRow.h"
#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"

namespace pelvorn {

/// The player's coins in the HUD's top-right corner. The digits pulse whenever they are redrawn.
class HudCoinCounter {
public:
    HudCoinCounter(GuiScene& scene, const Score& score) : scene_(scene), score_(score) {}

    // Must run before the other drawing calls, since the node pointers are null until then.
    void init(SceneNode& parent);
    /// Redraws without a pulse.
    void reset();
    // Nothing here watches the score, so this has to be called after the coins change.
    void hud_coinUpdate();
    // Does nothing unless a redraw has started a pulse.
    void updatePulse();

    static const MemberTable& recordMembers();

private:
    GlyphStyle style() const;
    void stopPulse();

    GuiScene& scene_;
    const Score& score_;
    SceneNode* hud_coin_node_node = nullptr;
    SceneNode* hud_coin_node = nullptr;
    SceneSprite* hud_coin_icon = nullptr;
    GlyphRow hud_coin_number_sprites;
    std::string hud_coin_font{glyph_styles::HUD_COINS.font};
    double hud_coin_font_spacing = glyph_styles::HUD_COINS.spacing;
    double hud_coin_font_spacing_one = glyph_styles::HUD_COINS.spacingOne;
    double hud_coin_xoffset = 20;
    double hud_coin_yoffset = 34;
    double hud_coin_icon_xoffset = -2;
    double hud_coin_icon_yoffset = -3;
    bool hud_coin_animation_isPlay = false;
    /// The digits' scale.
    double hud_coin_animation_ptr = 1;
    // The pulse falls from the maximum to this value, which is also the scale at rest.
    double hud_coin_animation_ptr_min = 1;
    double hud_coin_animation_ptr_max = 1.2;
    double hud_coin_animation_speedDamping = 0.2;
};

} // namespace pelvorn
