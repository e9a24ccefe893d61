/*
 * Stands between the game and the pieces of the interface, and passes calls on to the piece that
 * does the work. The stages follow in order: onStart() makes the pieces once the game logic is
 * set, init() builds them, onUpdate() drives them and onDestroy() frees them. A forwarded call
 * that comes outside its stage is dropped without a sign. Scripts reach the methods through the
 * member table, where access to the pieces themselves raises an error instead.
 */
#include "game/components/gui/GUIComponent.h"

#include "engine/core/GameEngine.h"
#include "engine/core/InputManager.h"
#include "game/components/gui/GuiPieces.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Log.h"
#include "platform/script/Members.h"

namespace pelvorn {

GUIComponent::GUIComponent(GameObject& owner) : MonoBehaviour(owner) {}

// Defined here, where GuiPieces is a complete type, since the owning pointer must be able to
// delete it.
GUIComponent::~GUIComponent() = default;

void GUIComponent::onStart() {
    // Without game logic the component stays idle, and a later start can still make the pieces. A
    // second start does not replace pieces that exist.
    if (gameLogic && !pieces_) {
        gameEngine = gameLogic->gameEngine;
        inputManager = gameEngine->inputManager.get();
        pieces_ = std::make_unique<GuiPieces>(*this, *gameLogic);
    }
}

void GUIComponent::init() {
    // A second call, or one before onStart() has made the pieces, does nothing, so the scene is
    // not built twice and the services are not started twice.
    if (!pieces_ || isBuilt()) {
        return;
    }
    inited = true;
    gpu = gameLogic->gpu;
    pieces_->build();
    // Copies of pointers that the pieces hold, taken after build() has run and cleared again in
    // onDestroy().
    guiNode = pieces_->scene.guiNode;
    gameLogoNode = pieces_->titles.gameLogoNode;
    gameTitleNode = pieces_->titles.gameTitleNode;
    pieces_->servicesInit();
}

void GUIComponent::onUpdate(double /*dt*/) {
    // `inited` is also a script field: while it is false the pieces get no updates, even if they
    // are built.
    if (inited && isBuilt()) {
        pieces_->update();
    }
}

void GUIComponent::onDestroy() {
    if (!pieces_) {
        return;
    }
    // This is a call on the pieces, so it has to come before the reset that frees them.
    pieces_->servicesDestroy();
    trace("{}::onDestroy", name);
    pieces_.reset();
    // The copied pointers are cleared so that none outlives the pieces. With `gameLogic` null,
    // another onStart() makes nothing until it is set again.
    guiNode = gameLogoNode = gameTitleNode = nullptr;
    gameLogic = nullptr;
    gameEngine = nullptr;
    inputManager = nullptr;
    gpu = nullptr;
}

// Runs `operation` only when the interface is built, so the game need not ask first. isBuilt()
// must imply that `pieces_` exists, because the pointer is dereferenced without another check. The
// operation has finished when the call returns, which is why callers may capture their arguments
// by reference.
template <class Operation>
void GUIComponent::whenBuilt(const Operation& operation) {
    if (isBuilt()) {
        operation(*pieces_);
    }
}

// The weaker condition: it holds from onStart() on, before init() has built the scene.
template <class Operation>
void GUIComponent::whenStarted(const Operation& operation) {
    if (pieces_) {
        operation(*pieces_);
    }
}

void GUIComponent::showStartMainMenu() {
    whenBuilt([](GuiPieces& gui) { gui.pages.showStartMainMenu(); });
}

void GUIComponent::showMainMenu() {
    whenBuilt([](GuiPieces& gui) { gui.pages.showMainMenu(); });
}

void GUIComponent::showHUD() {
    whenBuilt([](GuiPieces& gui) { gui.pages.showHUD(); });
}

void GUIComponent::hideHUD() {
    whenBuilt([](GuiPieces& gui) { gui.pages.hideHUD(); });
}

void GUIComponent::showPaused() {
    whenBuilt([](GuiPieces& gui) { gui.pages.showPaused(); });
}

void GUIComponent::showLevelFailed() {
    whenBuilt([](GuiPieces& gui) { gui.pages.showLevelFailed(); });
}

void GUIComponent::showRateUs() {
    whenBuilt([](GuiPieces& gui) { gui.pages.showRateUs(); });
}

void GUIComponent::hud_killCounterUpdate() {
    whenBuilt([](GuiPieces& gui) { gui.hud.kills.hud_killCounterUpdate(); });
}

void GUIComponent::hud_heatBarUpdate() {
    whenBuilt([](GuiPieces& gui) { gui.hud.heat.hud_heatBarUpdate(); });
}

void GUIComponent::hud_coinUpdate() {
    whenBuilt([](GuiPieces& gui) { gui.hud.coins.hud_coinUpdate(); });
}

void GUIComponent::bonusHeatFreezeUp() {
    whenBuilt([](GuiPieces& gui) { gui.hud.heat.bonusHeatFreezeUp(); });
}

void GUIComponent::bonusHeatFreezeReset() {
    whenBuilt([](GuiPieces& gui) { gui.hud.heat.bonusHeatFreezeReset(); });
}

// Plays the coin sound and nothing else; the coin display has its own call, hud_coinUpdate().
void GUIComponent::bonusCoinUp() {
    whenBuilt([](GuiPieces& gui) { gui.sounds.coinAS->play(); });
}

void GUIComponent::musicVolumeToggle() {
    whenBuilt([](GuiPieces& gui) { gui.volumes.musicVolumeToggle(); });
}

void GUIComponent::sfxVolumeToggle() {
    whenBuilt([](GuiPieces& gui) { gui.volumes.sfxVolumeToggle(); });
}

void GUIComponent::masterVolumeUpdate() {
    whenBuilt([](GuiPieces& gui) { gui.volumes.masterVolumeUpdate(); });
}

// A volume may be set before the scene is built: between onStart() and init() this call gets
// through, while musicVolumeToggle() is dropped. Before onStart() it is lost as well.
void GUIComponent::setMusicVolume(double value) {
    whenStarted([&](GuiPieces& gui) { gui.volumes.setMusicVolume(value); });
}

void GUIComponent::setSfxVolume(double value) {
    whenStarted([&](GuiPieces& gui) { gui.volumes.setSfxVolume(value); });
}

void GUIComponent::updateLang() {
    whenBuilt([](GuiPieces& gui) { gui.menu.updateLang(); });
}

void GUIComponent::lock() {
    whenBuilt([](GuiPieces& gui) { gui.lock(); });
}

void GUIComponent::unlock() {
    whenBuilt([](GuiPieces& gui) { gui.unlock(); });
}

void GUIComponent::saveGame() {
    whenBuilt([](GuiPieces& gui) { gui.saveGame(); });
}

void GUIComponent::reportScore(double newScore) {
    whenBuilt([&](GuiPieces& gui) { gui.reportScore(newScore); });
}

// Data that arrives before the build or after onDestroy() is dropped and not kept for later, so a
// load has to finish while the interface stands.
void GUIComponent::loadGameComplete(const std::string& jsonData) {
    whenBuilt([&](GuiPieces& gui) { gui.loadGameComplete(jsonData); });
}

void GUIComponent::showInterstitialAd(bool isRewardedAds) {
    whenBuilt([&](GuiPieces& gui) { gui.showInterstitialAd(isRewardedAds); });
}

const MemberTable& GUIComponent::members() const {
    // The methods above can swallow a call that comes too early. These accessors must return a
    // reference, so with no pieces to refer to they throw.
    const auto pieces = [](GUIComponent& gui) -> GuiPieces& {
        if (!gui.pieces_) {
            throw MemberError("the interface is not running");
        }
        return *gui.pieces_;
    };
    // This one also fails between onStart() and init(), when the pieces exist but are not built.
    const auto builtPieces = [](GUIComponent& gui) -> GuiPieces& {
        if (!gui.isBuilt()) {
            throw MemberError("the interface is not built");
        }
        return *gui.pieces_;
    };
    // Built once and shared by all instances, which is why the accessors take the component as an
    // argument and capture nothing. The base's table is asked for by its qualified name; a virtual
    // call would come back into this function while the table is still being made.
    static const MemberTable table =
        Members<GUIComponent>("GUIComponent", MonoBehaviour::members())
            .include(pieces, builtPieces)
            .field("inited", &GUIComponent::inited)
            .field("isLock", &GUIComponent::isLock)
            .field("gameLogic", &GUIComponent::gameLogic)
            .field("gameEngine", &GUIComponent::gameEngine)
            .field("inputManager", &GUIComponent::inputManager)
            .field("gpu", &GUIComponent::gpu)
            .field("guiNode", &GUIComponent::guiNode)
            .field("gameLogoNode", &GUIComponent::gameLogoNode)
            .field("gameTitleNode", &GUIComponent::gameTitleNode)
            .constant("GUI_STATE_MAIN", GUI_STATE_MAIN)
            .constant("GUI_STATE_INGAME", GUI_STATE_INGAME)
            .constant("GUI_STATE_PAUSE", GUI_STATE_PAUSE)
            .constant("GUI_STATE_LEVELFAILED", GUI_STATE_LEVELFAILED)
            .constant("GUI_STATE_RATEUS", GUI_STATE_RATEUS)
            .field("guiState", &GUIComponent::guiState)
            .field("guiPrevState", &GUIComponent::guiPrevState)
            .field("guiDesiredState", &GUIComponent::guiDesiredState)
            .field("guiBackState", &GUIComponent::guiBackState)
            .field("masterVolumeIsMute", &GUIComponent::masterVolumeIsMute)
            .field("masterVolume", &GUIComponent::masterVolume)
            .field("musicVolumeIsMute", &GUIComponent::musicVolumeIsMute)
            .field("musicVolume", &GUIComponent::musicVolume)
            .field("sfxVolumeIsMute", &GUIComponent::sfxVolumeIsMute)
            .field("sfxVolume", &GUIComponent::sfxVolume)
            .field("hud_up_btn_alpha", &GUIComponent::hud_up_btn_alpha)
            .field("hud_down_btn_alpha", &GUIComponent::hud_down_btn_alpha)
            .field("hud_pause_btn_alpha", &GUIComponent::hud_pause_btn_alpha)
            .field("hud_fire_btn_alpha", &GUIComponent::hud_fire_btn_alpha)
            .field("hud_btn_alpha_animation_enabled", &GUIComponent::hud_btn_alpha_animation_enabled)
            .field("hud_btn_alpha_max", &GUIComponent::hud_btn_alpha_max)
            .field("hud_btn_alpha_min", &GUIComponent::hud_btn_alpha_min)
            .field("hud_btn_alpha_animation_damping", &GUIComponent::hud_btn_alpha_animation_damping)
            .method("init", &GUIComponent::init)
            .method("showStartMainMenu", &GUIComponent::showStartMainMenu)
            .method("showMainMenu", &GUIComponent::showMainMenu)
            .method("showHUD", &GUIComponent::showHUD)
            .method("hideHUD", &GUIComponent::hideHUD)
            .method("showPaused", &GUIComponent::showPaused)
            .method("showLevelFailed", &GUIComponent::showLevelFailed)
            .method("showRateUs", &GUIComponent::showRateUs)
            .method("hide", &GUIComponent::hide)
            .method("hud_killCounterUpdate", &GUIComponent::hud_killCounterUpdate)
            .method("hud_heatBarUpdate", &GUIComponent::hud_heatBarUpdate)
            .method("hud_coinUpdate", &GUIComponent::hud_coinUpdate)
            .method("bonusHeatFreezeUp", &GUIComponent::bonusHeatFreezeUp)
            .method("bonusHeatFreezeReset", &GUIComponent::bonusHeatFreezeReset)
            .method("bonusCoinUp", &GUIComponent::bonusCoinUp)
            .method("musicVolumeToggle", &GUIComponent::musicVolumeToggle)
            .method("sfxVolumeToggle", &GUIComponent::sfxVolumeToggle)
            .method("masterVolumeUpdate", &GUIComponent::masterVolumeUpdate)
            .method("setMusicVolume", &GUIComponent::setMusicVolume)
            .method("setSfxVolume", &GUIComponent::setSfxVolume)
            .method("updateLang", &GUIComponent::updateLang)
            .method("lock", &GUIComponent::lock)
            .method("unlock", &GUIComponent::unlock)
            .method("saveGame", &GUIComponent::saveGame)
            .method("show", &GUIComponent::show)
            .method("showLevelComplete", &GUIComponent::showLevelComplete, true)
            .method("hideLevelComplete", &GUIComponent::hideLevelComplete)
            .method("bonusHeatResetUp", &GUIComponent::bonusHeatResetUp)
            .method("bonusHeatResetReset", &GUIComponent::bonusHeatResetReset)
            .method("bonusCoinReset", &GUIComponent::bonusCoinReset)
            .method("loadingBarShow", &GUIComponent::loadingBarShow)
            .method("loadingBarUpdate", &GUIComponent::loadingBarUpdate)
            .method("loadingBarHide", &GUIComponent::loadingBarHide);
    return table;
}

} // namespace pelvorn
