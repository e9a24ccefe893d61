#pragma once

namespace pelvorn {

/// How strongly each of the HUD's four control pictures shows. On an input the hero enables the fade and raises the
/// used control's level to the maximum, which lies above 1 so that the picture stays opaque for a moment.
struct ControlFade {
    double hud_up_btn_alpha = 1;
    double hud_down_btn_alpha = 1;
    double hud_pause_btn_alpha = 1;
    double hud_fire_btn_alpha = 1;
    bool hud_btn_alpha_animation_enabled = false;
    double hud_btn_alpha_max = 1.5;
    double hud_btn_alpha_min = 0.32;
    double hud_btn_alpha_animation_damping = 0.1;
};

} // namespace pelvorn
