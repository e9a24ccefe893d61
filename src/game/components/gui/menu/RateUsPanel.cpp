/*
 * Holds the two texts and two pictures of the rate-us page, and lays out the texts again whenever
 * their language changes. The text about problems is placed against the email button, which
 * belongs to `MenuButtons`. `menu_rateUsInit` has to run before the other methods, as they use the
 * sprites without a check.
 */
#include "game/components/gui/menu/RateUsPanel.h"

#include "game/components/gui/menu/MenuButtons.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

constexpr double TEXT_Y = -76;
constexpr double HERO_LIFT = 15;
constexpr double STARS_X = 22;
constexpr double STARS_Y = 90;
constexpr double EMAIL_GAP = 10;

} // namespace

void RateUsPanel::menu_rateUsInit() {
    const double x = scene_.frame.portraitX();
    const double y = scene_.frame.portraitY();
    menu_rateus_txt_sprite = scene_.createSprite("", 0, 0, scene_.menu_node);
    menu_rateus_problems_txt_sprite = scene_.createSprite("", 0, 0, scene_.menu_node);
    menu_rateus_hero_sprite = scene_.createSprite("gui_atlas_shop_hero_cowboy", x, y - HERO_LIFT, scene_.menu_node);
    menu_rateus_stars_sprite = scene_.createSprite("gui_atlas_5stars", x + STARS_X, y + STARS_Y, scene_.menu_node);
    menu_rateUsUpdate();
}

void RateUsPanel::menu_rateUsUpdate() {
    menu_rateus_txt_sprite->setPosition(0, TEXT_Y);
    // The button is still null when `Menu::build` makes this panel, so the first layout skips this
    // text.
    if (const SceneSprite* email = buttons_.menu_email_btn) {
        SceneSprite& problems = *menu_rateus_problems_txt_sprite;
        // Puts the text's right edge 10 short of the button's left edge. With the button at 120
        // and 80 wide, a text 200 wide is centred at 120 - 100 - 40 - 10 = -30, and so ends at 70,
        // where the button begins at 80.
        problems.setPosition(email->x - problems.textureWidth() * 0.5 - email->textureWidth() * 0.5 - EMAIL_GAP,
                             email->y);
    }
}

void RateUsPanel::setTexts(const std::string& prefix) {
    // Both pictures change before the layout, which reads the new width.
    menu_rateus_txt_sprite->setTextureId(prefix + "rateus");
    menu_rateus_problems_txt_sprite->setTextureId(prefix + "problems");
    menu_rateUsUpdate();
}

void RateUsPanel::setShown(bool shown) {
    setVisible(
        {menu_rateus_txt_sprite, menu_rateus_problems_txt_sprite, menu_rateus_hero_sprite, menu_rateus_stars_sprite},
        shown);
}

const MemberTable& RateUsPanel::recordMembers() {
    static const MemberTable table =
        Members<RateUsPanel>("RateUsPanel")
            .field("menu_rateus_txt_sprite", &RateUsPanel::menu_rateus_txt_sprite)
            .field("menu_rateus_problems_txt_sprite", &RateUsPanel::menu_rateus_problems_txt_sprite)
            .field("menu_rateus_hero_sprite", &RateUsPanel::menu_rateus_hero_sprite)
            .field("menu_rateus_stars_sprite", &RateUsPanel::menu_rateus_stars_sprite)
            .method("menu_rateUsInit", &RateUsPanel::menu_rateUsInit)
            .method("menu_rateUsUpdate", &RateUsPanel::menu_rateUsUpdate);
    return table;
}

} // namespace pelvorn
