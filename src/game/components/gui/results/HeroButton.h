#pragma once

#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"
#include "game/components/logic/WorldList.h"

#include <numbers>

namespace pelvorn {

/// The level-failed page's way to the main menu: a hero who slides off now and then and returns as the next world's.
class HeroButton {
public:
    HeroButton(GuiScene& scene, const WorldList& worlds, const Score& score)
        : scene_(scene), worlds_(worlds), score_(score) {}

    SceneSprite* menu_hero_btn = nullptr;

    void menu_heroBtnInit();
    /// With a badge when the player can afford a world.
    void show();
    void hide();
    void update();

    static const MemberTable& recordMembers();

private:
    /// The phase at which the hero is furthest out, and changes.
    double turningPhase() const;
    double slide() const;
    void advancePhase();
    void showNextHero();

    GuiScene& scene_;
    const WorldList& worlds_;
    const Score& score_;
    SceneSprite* menu_heroPlus = nullptr;
    double menu_hero_btn_xdef = 0;
    double menu_hero_btn_ydef = 0;
    /// The world whose hero shows.
    int menu_hero_btn_id = 0;
    bool menu_hero_btn_changeEnabled = true;
    double menu_hero_btn_animationPhase = 0;
    double menu_hero_btn_animationPhaseCycle = 6 * std::numbers::pi;
};

} // namespace pelvorn
