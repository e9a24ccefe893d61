#pragma once

#include "game/components/gui/ButtonActions.h"
#include "game/components/gui/Pages.h"
#include "game/components/gui/StageListeners.h"
#include "game/components/gui/TitlePages.h"
#include "game/components/gui/base/ButtonHops.h"
#include "game/components/gui/base/ButtonSignals.h"
#include "game/components/gui/base/GuiSounds.h"
#include "game/components/gui/base/InputSwitch.h"
#include "game/components/gui/base/PointerDrag.h"
#include "game/components/gui/hud/Hud.h"
#include "game/components/gui/menu/Menu.h"
#include "game/components/gui/menu/VolumeSwitches.h"
#include "game/components/gui/services/ServiceBridge.h"

namespace pelvorn {

class GUIComponent;

/// The pieces of the interface, wired to each other and to the platform services. Each is declared after those it
/// uses, so they go in the opposite order and the scene goes last.
class GuiPieces final : public ServiceBridge {
public:
    GuiPieces(GUIComponent& gui, LogicComponent& logic);

    GuiScene scene;
    GuiSounds sounds;
    PointerDrag drag;
    InputSwitch input;
    ButtonHops hops;
    ButtonSignals signals;
    Hud hud;
    Menu menu;
    TitlePages titles;
    VolumeSwitches volumes;
    Pages pages;
    ButtonActions actions;
    StageListeners listeners;

    /// Makes every page, from the back to the front.
    void build();
    void update();

    /// Veils the stage, takes the input away and stops the music, for the length of a wait on a service.
    void lock() override;
    /// Does nothing while an advertisement holds the lock.
    void unlock() override;
    void saveGame() override;

    static const MemberTable& recordMembers();

private:
    LogicComponent& logic() override { return logic_; }
    void showAdWaitPage() override;
    void menu_coinUpdate() override;
    void menu_topKillRecordUpdate(std::int64_t topKillRecord) override;
    void showLoadedProgress() override;
    /// Recomputes every world's open flag and padlock and, while the main menu shows, the play and buy buttons.
    void refreshOpenWorlds();

    void menuInit();

    LogicComponent& logic_;
};

} // namespace pelvorn
