/*
 * Shows the rewarded button with its coin label, and makes them bounce. The label is a separate
 * node under the menu, not a child of the button, so each method that moves or hides the button
 * must see to the label too. init() has to run first, while the button is at rest, because the
 * height it stores is the base for each bounce.
 */
#include "game/components/gui/results/RewardedButton.h"

#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/menu/MenuButtons.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

/// From the centre of the button.
constexpr double LABEL_X = 22;
constexpr double LABEL_Y = 30;
constexpr double DISABLED_ALPHA = 0.5;

} // namespace

void RewardedButton::init() {
    menu_rewarded_btn_ydef = button().y;
    menu_rewarded_coin_node = scene_.createNode(0, 0, scene_.menu_node);
    menu_rewarded_coin_number_sprites.build(scene_, *menu_rewarded_coin_node, glyph_styles::GAIN);
}

void RewardedButton::menu_rewardedCoinUpdate() {
    menu_rewarded_coin_number_sprites.draw(GlyphText(rewardedCoin_, '+'), glyph_styles::GAIN);
    // Set from the button's present place, so a label drawn in mid-bounce still fits: a button at
    // (100, 200) puts it at (122, 230).
    menu_rewarded_coin_node->setPosition(button().x + LABEL_X, button().y + LABEL_Y);
}

void RewardedButton::show(bool enabled) {
    button().visible = true;
    setEnabled(enabled);
    menu_rewardedCoinUpdate();
}

void RewardedButton::hide() {
    setVisible({&button(), menu_rewarded_coin_node}, false);
    // Returns the button to its resting height, so the next show() does not begin in mid-bounce.
    stopBounce();
}

void RewardedButton::setEnabled(bool enabled) {
    menu_rewarded_btn_animationEnabled = enabled;
    // A disabled button stays visible but faint, takes no taps and shows no gain.
    button().mouseEnabled = enabled;
    button().alpha = enabled ? 1 : DISABLED_ALPHA;
    menu_rewarded_coin_node->visible = enabled;
}

void RewardedButton::stopBounce() {
    button().y = menu_rewarded_btn_ydef;
    menu_rewarded_btn_animationPhase = 0;
    menu_rewarded_btn_animationEnabled = false;
}

// With a resting height of 200 and a lift of 6, an enabled button goes to 194 and its label to
// 224. Otherwise the button stays put and the label alone takes the lift, again to 224, so the
// label's height is the same in both cases.
void RewardedButton::update() {
    const double lift = nextBounce(menu_rewarded_btn_animationPhase);
    if (menu_rewarded_btn_animationEnabled) {
        button().y = menu_rewarded_btn_ydef - lift;
        menu_rewarded_coin_node->y = button().y + LABEL_Y;
    } else {
        menu_rewarded_coin_node->y = button().y + LABEL_Y - lift;
    }
}

SceneNode& RewardedButton::button() const {
    return *buttons_.menu_rewarded_btn;
}

const MemberTable& RewardedButton::recordMembers() {
    static const MemberTable table =
        Members<RewardedButton>("RewardedButton")
            .field("menu_rewarded_coin_node", &RewardedButton::menu_rewarded_coin_node)
            .field("menu_rewarded_coin_number_sprites", &RewardedButton::menu_rewarded_coin_number_sprites)
            .field("menu_rewarded_btn_ydef", &RewardedButton::menu_rewarded_btn_ydef)
            .field("menu_rewarded_btn_animationPhase", &RewardedButton::menu_rewarded_btn_animationPhase)
            .field("menu_rewarded_btn_animationEnabled", &RewardedButton::menu_rewarded_btn_animationEnabled)
            .method("menu_rewardedCoinUpdate", &RewardedButton::menu_rewardedCoinUpdate);
    return table;
}

} // namespace pelvorn
