#pragma once

#include "game/components/gui/hud/ControlPictures.h"
#include "game/components/gui/hud/HeatBar.h"
#include "game/components/gui/hud/HudCoinCounter.h"
#include "game/components/gui/hud/KillCounter.h"

namespace pelvorn {

class LogicComponent;

/// The page of a run. It takes no taps: the hero reads the touch zones that its pictures mark.
class Hud {
public:
    Hud(GuiScene& scene, ControlFade& fade, LogicComponent& logic);

    KillCounter kills;
    HeatBar heat;
    HudCoinCounter coins;

    void init();
    /// Starts every effect afresh, which also ends a freeze.
    void show();
    void hide();
    /// The effects stand still while the page is hidden.
    void update();

    static const MemberTable& recordMembers();

private:
    GuiScene& scene_;
    LogicComponent& logic_;
    ControlPictures controls_;
    SceneNode* hud_node = nullptr;
    bool hud_visible = false;
};

} // namespace pelvorn
