#pragma once

#include "game/components/gui/base/GlyphRow.h"
#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"

namespace pelvorn {

class GuiSounds;

/// The player's coins on the menu pages. What it shows rolls, ticking, towards what the player has.
class MenuCoinCounter {
public:
    MenuCoinCounter(GuiScene& scene, GuiSounds& sounds, const Score& score)
        : scene_(scene), sounds_(sounds), score_(score) {}

    /// The icon and the digits together.
    SceneNode* menu_coin_node_node = nullptr;

    void menu_coinInit();
    void menu_coinUpdate();
    /// Shows the player's coins without a roll.
    void jump();
    /// One update of the roll.
    void roll();

    static const MemberTable& recordMembers();

private:
    GuiScene& scene_;
    GuiSounds& sounds_;
    const Score& score_;
    SceneNode* menu_coin_node = nullptr;
    SceneSprite* menu_coin_icon = nullptr;
    GlyphRow menu_coin_number_sprites;
    /// The coins shown.
    double menu_coin = 0;
    double menu_coin_animation_speedDamping = 0.1;
};

} // namespace pelvorn
