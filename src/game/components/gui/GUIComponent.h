#pragma once

#include "engine/core/base/MonoBehaviour.h"
#include "game/components/gui/PageState.h"
#include "game/components/gui/VolumeLevels.h"
#include "game/components/gui/hud/ControlFade.h"

#include <memory>
#include <string>

namespace pelvorn {

class GameEngine;
class Gpu;
class GuiPieces;
class InputManager;
class LogicComponent;
class SceneNode;

/// The whole interface as the rest of the game sees it; `GuiPieces` does the work. Set `gameLogic`, then `start` it.
/// Until `init` has built the pages, an operation that needs them does nothing.
class GUIComponent : public MonoBehaviour, public PageState, public VolumeLevels, public ControlFade {
public:
    explicit GUIComponent(GameObject& owner);
    ~GUIComponent() override;

    bool inited = false;
    /// The interface waits for a platform service. The title is held until this first clears.
    bool isLock = true;

    LogicComponent* gameLogic = nullptr;
    GameEngine* gameEngine = nullptr;
    InputManager* inputManager = nullptr;
    Gpu* gpu = nullptr;

    /// The root of the five pages, and the two pages that cover it at launch. Null before `init`.
    SceneNode* guiNode = nullptr;
    SceneNode* gameLogoNode = nullptr;
    SceneNode* gameTitleNode = nullptr;

    /// Builds every page, once, and starts the platform services.
    void init();

    void showStartMainMenu();
    void showMainMenu();
    void showHUD();
    void hideHUD();
    void showPaused();
    void showLevelFailed();
    void showRateUs();
    /// Puts the menus away, which is to show the HUD.
    void hide() { showHUD(); }

    void hud_killCounterUpdate();
    void hud_heatBarUpdate();
    void hud_coinUpdate();
    void bonusHeatFreezeUp();
    void bonusHeatFreezeReset();
    void bonusCoinUp();

    void musicVolumeToggle();
    void sfxVolumeToggle();
    void masterVolumeUpdate();
    /// Also before `init`: the value and the audio category need no page.
    void setMusicVolume(double value);
    void setSfxVolume(double value);
    void updateLang();

    void lock();
    void unlock();
    /// Saves the progress locally, to the cloud snapshot in use and to the push tag.
    void saveGame();
    void reportScore(double newScore);
    void loadGameComplete(const std::string& jsonData);
    void showInterstitialAd(bool isRewardedAds = false);

    // Moments that the logic reports and for which this interface shows nothing.
    void show() {}
    void showLevelComplete(bool /*saveGameEnabled*/ = true) {}
    void hideLevelComplete() {}
    void bonusHeatResetUp() {}
    void bonusHeatResetReset() {}
    void bonusCoinReset() {}
    void loadingBarShow() {}
    void loadingBarUpdate(double /*pct*/) {}
    void loadingBarHide() {}

    const MemberTable& members() const override;

protected:
    void onStart() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

private:
    bool isBuilt() const { return guiNode != nullptr; }
    /// Runs `operation` on the pieces, unless there are no pages.
    template <class Operation>
    void whenBuilt(const Operation& operation);
    /// Runs `operation` on the pieces from `start` on, whether the pages are built or not.
    template <class Operation>
    void whenStarted(const Operation& operation);

    /// There from `start` to `destroy`.
    std::unique_ptr<GuiPieces> pieces_;
};

} // namespace pelvorn
