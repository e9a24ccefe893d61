#pragma once

#include "game/components/gui/base/GlyphRow.h"
#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"

namespace pelvorn {

/// The run's kills at the top of the HUD. It pulses on each kill, and turns yellow once the record is beaten.
class KillCounter {
public:
    KillCounter(GuiScene& scene, const Score& score) : scene_(scene), score_(score) {}

    void init(SceneNode& parent);
    /// Draws the count afresh; one other than 0 pulses.
    void reset();
    void hud_killCounterUpdate();
    void updatePulse();

    static const MemberTable& recordMembers();

private:
    GlyphStyle style(bool newRecord) const;

    GuiScene& scene_;
    const Score& score_;
    SceneNode* hud_kill_node_node = nullptr;
    SceneNode* hud_kill_node = nullptr;
    GlyphRow hud_kill_number_sprites;
    double hud_kill_y_offset = 96;
    std::string hud_kill_font_path{glyph_styles::HUD_KILLS.font};
    std::string hud_kill_newRecord_font_path{glyph_styles::RECORD.font};
    double hud_kill_font_spacing = glyph_styles::HUD_KILLS.spacing;
    double hud_kill_font_spacing_one = glyph_styles::HUD_KILLS.spacingOne;
    /// The pulse: the factor on both the size and the colour.
    double hud_kill_color_ptr = 1;
    double hud_kill_color_ptr_min = 1;
    double hud_kill_color_ptr_max = 1.2;
    double hud_kill_color_speedDamping = 0.2;
    double hud_kill_color_r = 1;
    double hud_kill_color_g = 1;
    double hud_kill_color_b = 1;
    /// The count last drawn.
    std::int64_t hud_kill_count = 0;
};

} // namespace pelvorn
