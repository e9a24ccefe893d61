/*
 * Creates the shared buttons at fixed places around the frame's centre and animates the confirm
 * button. Coordinates grow to the right and downwards, so `-bottom` is the top row. Several
 * buttons share a place, such as play, confirm and restart, or options and back, so a page should
 * show only one of each such group.
 */
#include "game/components/gui/menu/MenuButtons.h"

#include "game/components/gui/base/GuiMath.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

/// The share of the way from a corner to mid-height at which the corner's second button stands.
constexpr double SECOND_ROW = 0.67;
/// From the bottom-centre button to those beside it.
constexpr double SIDE_X = 120;
// Sets the email button lower than the high-score button, with which it shares its x.
constexpr double EMAIL_DROP = 35;

} // namespace

void MenuButtons::init(GuiScene& scene) {
    const double right = scene.frame.cornerX();
    const double bottom = scene.frame.cornerY();
    // With a `bottom` of 300 the gap is 201, which puts the second button of an upper corner at
    // -99 and that of a lower corner at 99.
    const double rowGap = SECOND_ROW * bottom;
    const auto create = [&](const std::string& name, double x, double y) {
        return scene.createSprite("gui_atlas_btn_" + name, x, y, scene.menu_node);
    };

    menu_play_btn = create("play", 0, bottom);
    menu_openYes_btn = create("check", 0, bottom);
    menu_options_btn = create("options", -right, -bottom);
    menu_back_btn = create("back", -right, -bottom);
    // `VolumeSwitches` later swaps the pictures of this button and the next for their on and off
    // versions.
    menu_music_btn = create("music", right, -bottom);
    menu_sfx_btn = create("sound", right, -bottom + rowGap);
    menu_facebook_btn = create("facebook", right, bottom);
    menu_twitter_btn = create("twitter", right, bottom - rowGap);
    menu_restart_btn = create("restart", 0, bottom);
    menu_highscore_btn = create("rating", SIDE_X, bottom);
    menu_rateus_btn = create("rateus", -right, bottom);
    menu_email_btn = create("email", SIDE_X, bottom + EMAIL_DROP);
    menu_share_btn = create("share", -right, -bottom + rowGap);
    menu_rewarded_btn = create("rewarded", -SIDE_X, bottom);
    // Keeps the resting height, from which each bounce is measured.
    menu_openYes_btn_ydef = menu_openYes_btn->y;
}

void MenuButtons::bounceConfirm(double height) {
    // Starts from the stored rest and not from the present y, so that the offsets do not pile up
    // over the updates. Subtracting moves the button up: a rest of 300, a bounce of 5 and a
    // `height` of 20 give 275.
    menu_openYes_btn->y = menu_openYes_btn_ydef - nextBounce(menu_openYes_btn_animationPhase) - height;
}

const MemberTable& MenuButtons::recordMembers() {
    static const MemberTable table =
        Members<MenuButtons>("MenuButtons")
            .field("menu_play_btn", &MenuButtons::menu_play_btn)
            .field("menu_openYes_btn", &MenuButtons::menu_openYes_btn)
            .field("menu_options_btn", &MenuButtons::menu_options_btn)
            .field("menu_back_btn", &MenuButtons::menu_back_btn)
            .field("menu_music_btn", &MenuButtons::menu_music_btn)
            .field("menu_sfx_btn", &MenuButtons::menu_sfx_btn)
            .field("menu_facebook_btn", &MenuButtons::menu_facebook_btn)
            .field("menu_twitter_btn", &MenuButtons::menu_twitter_btn)
            .field("menu_restart_btn", &MenuButtons::menu_restart_btn)
            .field("menu_highscore_btn", &MenuButtons::menu_highscore_btn)
            .field("menu_rateus_btn", &MenuButtons::menu_rateus_btn)
            .field("menu_email_btn", &MenuButtons::menu_email_btn)
            .field("menu_share_btn", &MenuButtons::menu_share_btn)
            .field("menu_rewarded_btn", &MenuButtons::menu_rewarded_btn)
            .field("menu_openYes_btn_ydef", &MenuButtons::menu_openYes_btn_ydef)
            .field("menu_openYes_btn_animationPhase", &MenuButtons::menu_openYes_btn_animationPhase);
    return table;
}

} // namespace pelvorn
