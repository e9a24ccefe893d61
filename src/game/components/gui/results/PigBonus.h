#pragma once

#include "game/components/gui/base/FlyingSprites.h"
#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"

namespace pelvorn {

class GuiSounds;
class MenuCoinCounter;

/// The piggy bank of the level-failed page. An offer pays for twenty taps, and lasts from page to page until one more
/// tap ends it.
class PigBonus {
public:
    PigBonus(GuiScene& scene, GuiSounds& sounds, MenuCoinCounter& counter, Score& score)
        : scene_(scene), sounds_(sounds), counter_(counter), score_(score) {}

    GFrameAnimator* menu_pig_gca = nullptr;
    /// An offer is running.
    bool menu_pig_enabled = false;

    void menu_pigBtnInit();
    /// Starts an offer, or goes on with the one that is running.
    void show();
    /// Also takes back the coins in flight.
    void hide();
    void update();

    /// True for the tap that ends the offer.
    bool tap();
    /// Whether the latest offer has paid anything.
    bool hasPaid() const { return menu_pig_timeCount > 0; }

    static const MemberTable& recordMembers();

private:
    void pay();
    void bounce();
    void menu_pigBtnUpdate(double dt);
    /// Null when every coin is already flying.
    GCoin* createBonusPigCoin(std::string_view textureId, double x, double y, double speedX);
    void returnBonusPigCoin(GCoin& coin) { coins_.land(coin); }

    GuiScene& scene_;
    GuiSounds& sounds_;
    MenuCoinCounter& counter_;
    Score& score_;
    FlyingSprites coins_;
    double menu_pig_gca_y = 0;
    double menu_pig_gca_animationPhase = 0;
    /// The taps that pay, and those made so far.
    int menu_pig_time = 20;
    int menu_pig_timeCount = 0;
};

} // namespace pelvorn
