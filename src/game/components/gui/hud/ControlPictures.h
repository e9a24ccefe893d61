#pragma once

#include "game/components/gui/base/GuiScene.h"
#include "game/components/gui/hud/ControlFade.h"

namespace pelvorn {

/// The pictures that mark the hero's four touch zones, and the two hands that invite the first touch.
class ControlPictures {
public:
    ControlPictures(GuiScene& scene, ControlFade& fade) : scene_(scene), fade_(fade) {}

    void init(SceneNode& parent);
    /// Opaque pictures, the hands showing, and no fade until the next input.
    void reset();
    void update();

    bool isFading() const { return fade_.hud_btn_alpha_animation_enabled; }

    static const MemberTable& recordMembers();

private:
    void createHints(SceneNode& parent);
    GFrameAnimator* createHint(SceneNode& parent, double x);
    void showHints(bool visible);
    /// Replaces each control's level by `change(level)` and shows it.
    template <class Change>
    void changeLevels(const Change& change);

    GuiScene& scene_;
    ControlFade& fade_;
    SceneSprite* hud_up_btn = nullptr;
    SceneSprite* hud_down_btn = nullptr;
    SceneSprite* hud_pause_btn = nullptr;
    SceneSprite* hud_fire_btn = nullptr;
    GFrameAnimator* hud_tap_fire_gca = nullptr;
    GFrameAnimator* hud_tap_move_gca = nullptr;
    bool hud_tap_visible = true;
};

} // namespace pelvorn
