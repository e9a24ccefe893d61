/*
 * Draws the four control pictures and two animated hands, and fades them from levels kept in a
 * ControlFade that others also write. A reset makes everything opaque and stops the fade. Once the
 * fade is enabled from outside, each update lowers all four levels towards the minimum and hides
 * the hands. The levels are the lasting state; a picture's alpha is only a capped copy of its
 * level.
 */
#include "game/components/gui/hud/ControlPictures.h"

#include "game/Timing.h"
#include "game/components/gui/base/GuiMath.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

/// From a hand to the picture that it points at.
constexpr double HINT_DISTANCE = 90;
constexpr double HINT_LIFT = 10;
constexpr int HINT_FRAME_RATE = 6;

} // namespace

void ControlPictures::init(SceneNode& parent) {
    const GuiFrame& frame = scene_.frame;
    const double x = frame.cornerX();
    const double y = frame.cornerY();
    // The up picture is the down picture mirrored about the line between their touch zones.
    const double zoneLine =
        std::abs(frame.stage.stageControlsCenterY - frame.stage.stageCenterY) * frame.guiNodeScaleInv;
    // With y at 300 and the line at 200, the up picture lands at 100, as far above the line as the
    // down picture is below it.
    const double upY = y - 2 * std::abs(y - zoneLine);

    hud_down_btn = scene_.createSprite("gui_atlas_btn_down", x, y, &parent, GuiScene::SHOWN);
    hud_fire_btn = scene_.createSprite("gui_atlas_btn_fire", -x, y, &parent, GuiScene::SHOWN);
    hud_pause_btn = scene_.createSprite("gui_atlas_btn_options", -x, -y, &parent, GuiScene::SHOWN);
    hud_up_btn = scene_.createSprite("gui_atlas_btn_up", x, upY, &parent, GuiScene::SHOWN);
    createHints(parent);
}

// The hands take their places from the fire and down pictures, so those must exist first.
void ControlPictures::createHints(SceneNode& parent) {
    hud_tap_fire_gca = createHint(parent, hud_fire_btn->x + HINT_DISTANCE);
    hud_tap_move_gca = createHint(parent, hud_down_btn->x - HINT_DISTANCE);
    // This hand stands on the other side of its picture, so it is mirrored to point the opposite
    // way.
    hud_tap_move_gca->clip.scaleX = -1;
}

GFrameAnimator* ControlPictures::createHint(SceneNode& parent, double x) {
    const AnimationRecord idle[]{{"idle", {"gui_atlas_tap_frame1", "gui_atlas_tap_frame2"}, true, HINT_FRAME_RATE}};
    GFrameAnimator* hint = scene_.createGFrameAnimator(&parent, idle);
    hint->clip.setPosition(x, hud_fire_btn->y - HINT_LIFT);
    hint->playAnimation("idle");
    return hint;
}

template <class Change>
void ControlPictures::changeLevels(const Change& change) {
    // The stored level keeps its excess over 1, while the picture gets at most 1. Storing the
    // capped value would lose the moment of full opacity.
    const auto apply = [&](double& level, SceneNode* picture) {
        level = change(level);
        picture->alpha = std::min(level, 1.0);
    };
    apply(fade_.hud_up_btn_alpha, hud_up_btn);
    apply(fade_.hud_down_btn_alpha, hud_down_btn);
    apply(fade_.hud_pause_btn_alpha, hud_pause_btn);
    apply(fade_.hud_fire_btn_alpha, hud_fire_btn);
}

void ControlPictures::reset() {
    fade_.hud_btn_alpha_animation_enabled = false;
    changeLevels([this](double) { return fade_.hud_btn_alpha_max; });
    showHints(true);
}

void ControlPictures::update() {
    if (hud_tap_visible) {
        hud_tap_fire_gca->update(UPDATE_SECONDS);
        hud_tap_move_gca->update(UPDATE_SECONDS);
    }
    if (isFading()) {
        // From 1.5 towards 0.32, a level goes to 1.382, then 1.2758, and drops below 1 on the
        // sixth update. The lower bound also lifts a level that was set beneath the minimum.
        changeLevels([this](double level) {
            approach(level, fade_.hud_btn_alpha_min, fade_.hud_btn_alpha_animation_damping);
            return std::max(level, fade_.hud_btn_alpha_min);
        });
        // Runs on every fading update, so the hands stay hidden until the next reset.
        showHints(false);
    }
}

void ControlPictures::showHints(bool visible) {
    hud_tap_visible = visible;
    setVisible({&hud_tap_fire_gca->clip, &hud_tap_move_gca->clip}, visible);
}

const MemberTable& ControlPictures::recordMembers() {
    static const MemberTable table = Members<ControlPictures>("ControlPictures")
                                         .field("hud_up_btn", &ControlPictures::hud_up_btn)
                                         .field("hud_down_btn", &ControlPictures::hud_down_btn)
                                         .field("hud_pause_btn", &ControlPictures::hud_pause_btn)
                                         .field("hud_fire_btn", &ControlPictures::hud_fire_btn)
                                         .field("hud_tap_fire_gca", &ControlPictures::hud_tap_fire_gca)
                                         .field("hud_tap_move_gca", &ControlPictures::hud_tap_move_gca)
                                         .field("hud_tap_visible", &ControlPictures::hud_tap_visible);
    return table;
}

} // namespace pelvorn
