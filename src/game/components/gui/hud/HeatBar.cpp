/*
 * Shows the heat as a stretched line and a freeze as ice over it. The line is redrawn on request
 * from the difficulty's current level, while the ice advances with each update. A freeze first
 * counts its steady seconds, then gathers a phase that flips the ice until enough blinks are done.
 * The end is only reported: the caller must reset the freeze.
 */
#include "game/components/gui/hud/HeatBar.h"

#include "game/Timing.h"
#include "game/components/gui/base/GuiMath.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr double LINE_Y = -4.5;
constexpr double ICE_Y = 2;
constexpr double FULL_LINE_SCALE = 137;

} // namespace

void HeatBar::init(SceneNode& parent) {
    hud_heat_bar_node =
        scene_.createNode(0, -scene_.frame.halfHeight() + hud_heat_bar_y_offset, &parent, GuiScene::SHOWN);
    hud_heat_bar_bg = scene_.createSprite("gui_atlas_speedline_bg", 0, 0, hud_heat_bar_node, GuiScene::SHOWN);
    hud_heat_bar_line = scene_.createSprite("gui_atlas_speedline", 0, LINE_Y, hud_heat_bar_node, GuiScene::SHOWN);
    // The line is stretched to many times its width, and nearest filtering keeps its edge from
    // blurring.
    hud_heat_bar_line->setFiltering(Filtering::Nearest);
    hud_heat_bar_freeze = scene_.createSprite("gui_atlas_speedline_freeze", 0, ICE_Y, hud_heat_bar_node);
    // Gives the line its right length before the bar is first seen.
    hud_heatBarUpdate();
}

// A level of 0.5 gives a scale of 68.5. Levels above 1 stop at 137, and zero or less gives an
// empty line.
void HeatBar::hud_heatBarUpdate() {
    const double level = difficulty_.timeForCreateEnemy_ptr;
    hud_heat_bar_line->scaleX = level > 0 ? FULL_LINE_SCALE * std::min(level, 1.0) : 0;
}

bool HeatBar::updateFreeze() {
    if (!hud_heat_bar_freeze_enable || countSeconds(hud_heat_bar_freeze_timeCount, hud_heat_bar_freeze_time)) {
        return false;
    }
    // The phase grows in one update and flips the ice in a later one. Subtracting 1 instead of
    // clearing it carries any excess into the next flip.
    if (hud_heat_bar_freeze_flash_anim_time < 1) {
        hud_heat_bar_freeze_flash_anim_time += hud_heat_bar_freeze_flash_anim_speed;
        return false;
    }
    hud_heat_bar_freeze_flash_anim_time -= 1;
    hud_heat_bar_freeze_flash_time_count = oneMore(hud_heat_bar_freeze_flash_time_count);
    showIce(!hud_heat_bar_freeze_visible);
    // With four blinks, seven flips give 7 / 2 = 3 and go on, and the eighth gives 4 and ends. An
    // even number of flips leaves the ice visible, so it is the reset that hides it.
    return hud_heat_bar_freeze_flash_time_count / 2 >= hud_heat_bar_freeze_flash_time;
}

// Clears the clock, the phase and the flips together, so a freeze that starts during another one
// gets its full time and all its blinks.
void HeatBar::restartFreeze(bool frozen) {
    hud_heat_bar_freeze_enable = frozen;
    hud_heat_bar_freeze_timeCount = 0;
    hud_heat_bar_freeze_flash_anim_time = 0;
    hud_heat_bar_freeze_flash_time_count = 0;
    showIce(frozen);
}

void HeatBar::showIce(bool visible) {
    hud_heat_bar_freeze_visible = hud_heat_bar_freeze->visible = visible;
}

const MemberTable& HeatBar::recordMembers() {
    static const MemberTable table =
        Members<HeatBar>("HeatBar")
            .field("hud_heat_bar_node", &HeatBar::hud_heat_bar_node)
            .field("hud_heat_bar_bg", &HeatBar::hud_heat_bar_bg)
            .field("hud_heat_bar_line", &HeatBar::hud_heat_bar_line)
            .field("hud_heat_bar_freeze", &HeatBar::hud_heat_bar_freeze)
            .field("hud_heat_bar_y_offset", &HeatBar::hud_heat_bar_y_offset)
            .field("hud_heat_bar_freeze_enable", &HeatBar::hud_heat_bar_freeze_enable)
            .field("hud_heat_bar_freeze_visible", &HeatBar::hud_heat_bar_freeze_visible)
            .field("hud_heat_bar_freeze_time", &HeatBar::hud_heat_bar_freeze_time)
            .field("hud_heat_bar_freeze_timeCount", &HeatBar::hud_heat_bar_freeze_timeCount)
            .field("hud_heat_bar_freeze_flash_anim_time", &HeatBar::hud_heat_bar_freeze_flash_anim_time)
            .field("hud_heat_bar_freeze_flash_anim_speed", &HeatBar::hud_heat_bar_freeze_flash_anim_speed)
            .field("hud_heat_bar_freeze_flash_time", &HeatBar::hud_heat_bar_freeze_flash_time)
            .field("hud_heat_bar_freeze_flash_time_count", &HeatBar::hud_heat_bar_freeze_flash_time_count);
    return table;
}

} // namespace pelvorn
