/*
 * Draws the run's kill count, centred, and swells and brightens it when the count changes. A
 * redraw compares the score with the count last drawn and raises the pulse level only if they
 * differ. Separate updates then bring the level back to its minimum, applying it as a colour to
 * the inner node and as a scale to the outer one. The score also decides which font is used.
 */
#include "game/components/gui/hud/KillCounter.h"

#include "game/components/gui/base/GuiMath.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

void KillCounter::init(SceneNode& parent) {
    hud_kill_node_node = scene_.createNode(0, -scene_.frame.halfHeight() + hud_kill_y_offset, &parent, GuiScene::SHOWN);
    hud_kill_node = scene_.createNode(0, 0, hud_kill_node_node, GuiScene::SHOWN);
    hud_kill_number_sprites.build(scene_, *hud_kill_node, style(false));
    // The row is built with the ordinary font, and the record font is handed over here too, before
    // any draw can switch to it.
    hud_kill_number_sprites.font(hud_kill_newRecord_font_path);
}

void KillCounter::reset() {
    // The remembered count goes to 0 before the redraw, so a score of 3 differs from it and
    // pulses, while a score of 0 does not.
    hud_kill_count = 0;
    // Has to come before the redraw, which may raise the level to its maximum.
    hud_kill_color_ptr = hud_kill_color_ptr_min;
    hud_kill_node->setColor(hud_kill_color_r, hud_kill_color_g, hud_kill_color_b);
    hud_killCounterUpdate();
}

void KillCounter::hud_killCounterUpdate() {
    const std::int64_t count = score_.killCount;
    // A redraw with an unchanged count, for instance when only the record flag has changed, starts
    // no pulse.
    if (count != hud_kill_count) {
        hud_kill_color_ptr = hud_kill_color_ptr_max;
        hud_kill_count = count;
    }
    // A new record passes dashes along with the number and also selects the other font below.
    const GlyphText text = score_.killRecordNew ? GlyphText(count, '-', '-') : GlyphText(count);
    hud_kill_number_sprites.drawCentred(text, style(score_.killRecordNew));
}

void KillCounter::updatePulse() {
    approach(hud_kill_color_ptr, hud_kill_color_ptr_min, hud_kill_color_speedDamping);
    // The level never goes below the minimum, even if it was set lower. There is no stop as in the
    // coin counter: at rest each call just applies nearly the same values again.
    hud_kill_color_ptr = std::max(hud_kill_color_ptr, hud_kill_color_ptr_min);
    const double level = hud_kill_color_ptr;
    // At a level of 1.2 a component of 1 becomes 1.2, and the next update brings it to 1.16.
    hud_kill_node->setColor(hud_kill_color_r * level, hud_kill_color_g * level, hud_kill_color_b * level);
    hud_kill_node_node->setScale(level, level);
}

GlyphStyle KillCounter::style(bool newRecord) const {
    return {.font = newRecord ? hud_kill_newRecord_font_path : hud_kill_font_path,
            .spacing = hud_kill_font_spacing,
            .spacingOne = hud_kill_font_spacing_one};
}

const MemberTable& KillCounter::recordMembers() {
    static const MemberTable table =
        Members<KillCounter>("KillCounter")
            .field("hud_kill_node_node", &KillCounter::hud_kill_node_node)
            .field("hud_kill_node", &KillCounter::hud_kill_node)
            .field("hud_kill_number_sprites", &KillCounter::hud_kill_number_sprites)
            .field("hud_kill_y_offset", &KillCounter::hud_kill_y_offset)
            .field("hud_kill_font_path", &KillCounter::hud_kill_font_path)
            .field("hud_kill_newRecord_font_path", &KillCounter::hud_kill_newRecord_font_path)
            .field("hud_kill_font_spacing", &KillCounter::hud_kill_font_spacing)
            .field("hud_kill_font_spacing_one", &KillCounter::hud_kill_font_spacing_one)
            .field("hud_kill_color_ptr", &KillCounter::hud_kill_color_ptr)
            .field("hud_kill_color_ptr_min", &KillCounter::hud_kill_color_ptr_min)
            .field("hud_kill_color_ptr_max", &KillCounter::hud_kill_color_ptr_max)
            .field("hud_kill_color_speedDamping", &KillCounter::hud_kill_color_speedDamping)
            .field("hud_kill_color_r", &KillCounter::hud_kill_color_r)
            .field("hud_kill_color_g", &KillCounter::hud_kill_color_g)
            .field("hud_kill_color_b", &KillCounter::hud_kill_color_b)
            .field("hud_kill_count", &KillCounter::hud_kill_count);
    return table;
}

} // namespace pelvorn
