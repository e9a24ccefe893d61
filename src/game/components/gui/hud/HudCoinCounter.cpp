/*
 * Draws the coin total beside its icon, keeps it against the right edge and makes the digits swell
 * briefly after a redraw. Each redraw measures the new number, moves the whole counter and sets
 * the pulse to its maximum. Later updates shrink the digits until the pulse is close enough to
 * rest to be stopped.
 */
#include "game/components/gui/hud/HudCoinCounter.h"

#include "game/components/gui/base/GuiMath.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

/// How close to its rest the pulse ends. Approached by a share of the way, the level would stop one rounding step
/// above it, and the pulse would never end.
constexpr double PULSE_REST_TOLERANCE = 1e-9;

} // namespace

// The outer node carries the position and the inner one the scale. The icon hangs on the outer
// node, so it moves with the number but does not pulse.
void HudCoinCounter::init(SceneNode& parent) {
    hud_coin_node_node = scene_.createNode(0, -scene_.frame.halfHeight() + hud_coin_yoffset, &parent, GuiScene::SHOWN);
    hud_coin_icon =
        scene_.createSprite("gui_atlas_coin_small", 0, hud_coin_icon_yoffset, hud_coin_node_node, GuiScene::SHOWN);
    // An icon 40 wide is put at -20 - 2 = -22, to the left of the digits.
    hud_coin_icon->x = -hud_coin_icon->textureWidth() * 0.5 + hud_coin_icon_xoffset;
    hud_coin_node = scene_.createNode(0, 0, hud_coin_node_node, GuiScene::SHOWN);
    hud_coin_number_sprites.build(scene_, *hud_coin_node, style());
}

void HudCoinCounter::reset() {
    hud_coinUpdate();
    // Must follow the redraw, which starts a pulse of its own.
    stopPulse();
}

void HudCoinCounter::hud_coinUpdate() {
    const double width = hud_coin_number_sprites.draw(GlyphText(score_.coin), style());
    // With a half width of 400 and digits 60 wide, the node goes to 320. A longer number therefore
    // grows to the left, and its end stays 20 from the edge.
    hud_coin_node_node->x = scene_.frame.halfWidth() - width - hud_coin_xoffset;
    hud_coin_animation_isPlay = true;
    hud_coin_animation_ptr = hud_coin_animation_ptr_max;
}

void HudCoinCounter::updatePulse() {
    if (!hud_coin_animation_isPlay) {
        return;
    }
    // The scale runs 1.2, 1.16, 1.128 and so on, and comes within the tolerance after about 86
    // updates.
    approach(hud_coin_animation_ptr, hud_coin_animation_ptr_min, hud_coin_animation_speedDamping);
    hud_coin_node->setScale(hud_coin_animation_ptr, hud_coin_animation_ptr);
    if (hud_coin_animation_ptr <= hud_coin_animation_ptr_min + PULSE_REST_TOLERANCE) {
        stopPulse();
    }
}

// Sets the scale to exactly the minimum, which removes the small remainder that the tolerance
// allows.
void HudCoinCounter::stopPulse() {
    hud_coin_animation_isPlay = false;
    hud_coin_animation_ptr = hud_coin_animation_ptr_min;
    hud_coin_node->setScale(hud_coin_animation_ptr, hud_coin_animation_ptr);
}

// Built anew from the fields for each draw, so a changed font or spacing shows at the next redraw.
GlyphStyle HudCoinCounter::style() const {
    return {.font = hud_coin_font,
            .spacing = hud_coin_font_spacing,
            .spacingOne = hud_coin_font_spacing_one,
            .wholeAdvance = glyph_styles::HUD_COINS.wholeAdvance};
}

const MemberTable& HudCoinCounter::recordMembers() {
    static const MemberTable table =
        Members<HudCoinCounter>("HudCoinCounter")
            .field("hud_coin_node_node", &HudCoinCounter::hud_coin_node_node)
            .field("hud_coin_node", &HudCoinCounter::hud_coin_node)
            .field("hud_coin_icon", &HudCoinCounter::hud_coin_icon)
            .field("hud_coin_number_sprites", &HudCoinCounter::hud_coin_number_sprites)
            .field("hud_coin_font", &HudCoinCounter::hud_coin_font)
            .field("hud_coin_font_spacing", &HudCoinCounter::hud_coin_font_spacing)
            .field("hud_coin_font_spacing_one", &HudCoinCounter::hud_coin_font_spacing_one)
            .field("hud_coin_xoffset", &HudCoinCounter::hud_coin_xoffset)
            .field("hud_coin_yoffset", &HudCoinCounter::hud_coin_yoffset)
            .field("hud_coin_icon_xoffset", &HudCoinCounter::hud_coin_icon_xoffset)
            .field("hud_coin_icon_yoffset", &HudCoinCounter::hud_coin_icon_yoffset)
            .field("hud_coin_animation_isPlay", &HudCoinCounter::hud_coin_animation_isPlay)
            .field("hud_coin_animation_ptr", &HudCoinCounter::hud_coin_animation_ptr)
            .field("hud_coin_animation_ptr_min", &HudCoinCounter::hud_coin_animation_ptr_min)
            .field("hud_coin_animation_ptr_max", &HudCoinCounter::hud_coin_animation_ptr_max)
            .field("hud_coin_animation_speedDamping", &HudCoinCounter::hud_coin_animation_speedDamping);
    return table;
}

} // namespace pelvorn
