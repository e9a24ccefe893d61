#pragma once

#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

/// The fourteen buttons that the menu pages share. The pages show them and `ButtonActions` makes them work.
struct MenuButtons {
    SceneSprite* menu_play_btn = nullptr;
    /// Confirms a purchase; on the rate-us page it is the heart.
    SceneSprite* menu_openYes_btn = nullptr;
    SceneSprite* menu_options_btn = nullptr;
    SceneSprite* menu_back_btn = nullptr;
    SceneSprite* menu_music_btn = nullptr;
    SceneSprite* menu_sfx_btn = nullptr;
    SceneSprite* menu_facebook_btn = nullptr;
    SceneSprite* menu_twitter_btn = nullptr;
    SceneSprite* menu_restart_btn = nullptr;
    SceneSprite* menu_highscore_btn = nullptr;
    SceneSprite* menu_rateus_btn = nullptr;
    SceneSprite* menu_email_btn = nullptr;
    SceneSprite* menu_share_btn = nullptr;
    SceneSprite* menu_rewarded_btn = nullptr;

    double menu_openYes_btn_ydef = 0;
    double menu_openYes_btn_animationPhase = 0;

    /// Makes them all, hidden.
    void init(GuiScene& scene);
    /// One update of the confirm button's bounce, `height` above its rest.
    void bounceConfirm(double height = 0);

    static const MemberTable& recordMembers();
};

} // namespace pelvorn
