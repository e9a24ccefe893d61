#pragma once

#include "game/components/gui/base/GlyphRow.h"
#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

struct MenuButtons;

/// The look of the button that trades an advertisement for coins, and the label that says how many.
class RewardedButton {
public:
    RewardedButton(GuiScene& scene, const MenuButtons& buttons, const int& rewardedCoin)
        : scene_(scene), buttons_(buttons), rewardedCoin_(rewardedCoin) {}

    void init();
    void menu_rewardedCoinUpdate();

    void show(bool enabled);
    void hide();
    /// Enabled, it bounces beside its label; otherwise it is faint and takes no taps.
    void setEnabled(bool enabled);
    /// Puts it at rest, so that a hop starts from there.
    void stopBounce();
    void update();

    static const MemberTable& recordMembers();

private:
    SceneNode& button() const;

    GuiScene& scene_;
    const MenuButtons& buttons_;
    const int& rewardedCoin_;
    SceneNode* menu_rewarded_coin_node = nullptr;
    GlyphRow menu_rewarded_coin_number_sprites;
    double menu_rewarded_btn_ydef = 0;
    double menu_rewarded_btn_animationPhase = 0;
    bool menu_rewarded_btn_animationEnabled = true;
};

} // namespace pelvorn
