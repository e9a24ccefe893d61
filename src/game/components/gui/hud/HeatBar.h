#pragma once

#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Difficulty.h"

namespace pelvorn {

/// The bar that shows the heat, and the ice that covers it during a freeze. The ice's clock is the freeze's clock.
class HeatBar {
public:
    HeatBar(GuiScene& scene, const Difficulty& difficulty) : scene_(scene), difficulty_(difficulty) {}

    void init(SceneNode& parent);
    void hud_heatBarUpdate();

    void bonusHeatFreezeUp() { restartFreeze(true); }
    void bonusHeatFreezeReset() { restartFreeze(false); }
    /// One update of the ice: steady, then blinking. True when its last blink is over.
    bool updateFreeze();

    static const MemberTable& recordMembers();

private:
    void restartFreeze(bool frozen);
    void showIce(bool visible);

    GuiScene& scene_;
    const Difficulty& difficulty_;
    SceneNode* hud_heat_bar_node = nullptr;
    SceneSprite* hud_heat_bar_bg = nullptr;
    SceneSprite* hud_heat_bar_line = nullptr;
    SceneSprite* hud_heat_bar_freeze = nullptr;
    double hud_heat_bar_y_offset = 35;

    bool hud_heat_bar_freeze_enable = false;
    bool hud_heat_bar_freeze_visible = false;
    /// Seconds before the blinking starts.
    double hud_heat_bar_freeze_time = 4;
    double hud_heat_bar_freeze_timeCount = 0;
    /// The ice flips whenever this phase reaches 1.
    double hud_heat_bar_freeze_flash_anim_time = 0;
    double hud_heat_bar_freeze_flash_anim_speed = 0.1;
    /// Blinks to the end, and flips so far; a blink is two flips.
    int hud_heat_bar_freeze_flash_time = 4;
    int hud_heat_bar_freeze_flash_time_count = 0;
};

} // namespace pelvorn
