#pragma once

#include "game/components/gui/menu/AdWaitPage.h"
#include "game/components/gui/menu/LanguageRing.h"
#include "game/components/gui/menu/MenuBackground.h"
#include "game/components/gui/menu/MenuButtons.h"
#include "game/components/gui/menu/MenuCoinCounter.h"
#include "game/components/gui/menu/RateUsPanel.h"
#include "game/components/gui/menu/WorldCarousel.h"
#include "game/components/gui/menu/WorldShop.h"
#include "game/components/gui/results/HeroButton.h"
#include "game/components/gui/results/PigBonus.h"
#include "game/components/gui/results/RewardedButton.h"
#include "game/components/gui/results/RunResults.h"

namespace pelvorn {

class LogicComponent;

/// Everything that the four menu pages are made of, under one root. `Pages` decides what of it shows.
class Menu {
public:
    Menu(GuiScene& scene, GuiSounds& sounds, PointerDrag& drag, ButtonHops& hops, LogicComponent& logic,
         const int& rewardedCoin);

    MenuBackground background;
    MenuButtons buttons;
    MenuCoinCounter coins;
    WorldCarousel carousel;
    WorldShop shop;
    LanguageRing languages;
    RateUsPanel rateUs;
    RunResults results;
    RewardedButton rewarded;
    PigBonus pig;
    HeroButton hero;
    AdWaitPage adWait;

    /// Makes it all, from the back to the front.
    void build();
    /// Switches every text picture to the ring's language, whose atlas is built on its first use.
    void updateLang();

    static const MemberTable& recordMembers();

private:
    void menu_killRecordCounterInit();

    GuiScene& scene_;
    LogicComponent& logic_;
};

} // namespace pelvorn
