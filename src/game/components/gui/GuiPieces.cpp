/*
 * Wires the pieces of the interface together, builds them and drives them while the game runs.
 * `build` creates the scene root before the pages, and `update` runs the input switch, the shown
 * page, the button hops and the service work in that order. Most other methods are the services'
 * way back in: they lock the interface for a wait, save, or redraw what loaded progress has
 * changed.
 */
#include "game/components/gui/GuiPieces.h"

#include "game/Document.h"
#include "game/components/gui/GUIComponent.h"
#include "game/components/gui/services/ServiceMembers.h"
#include "game/components/logic/LogicComponent.h"

namespace pelvorn {

// `pages` and `actions` receive `*this` while `logic_`, which is declared last, is still unbound,
// so their constructors may keep the reference but must not call back through it.
GuiPieces::GuiPieces(GUIComponent& gui, LogicComponent& logic)
    : scene(logic), input(scene, gui.isLock), hops(input), signals(drag, sounds), hud(scene, gui, logic),
      menu(scene, sounds, drag, hops, logic, rewardedCoin), titles(scene), volumes(gui, menu.buttons, logic),
      pages(gui, drag, hud, menu, logic, *this), actions(hops, drag, menu, pages, volumes, logic, *this),
      listeners(drag, gui, logic, menu.carousel), logic_(logic) {}

void GuiPieces::build() {
    sounds.init();
    scene.createRoot();
    hud.init();
    menuInit();
    titles.init();
    input.apply();
}

void GuiPieces::menuInit() {
    menu.build();
    actions.connect(signals);
    listeners.listen();
    menu.updateLang();
}

void GuiPieces::update() {
    input.apply();
    pages.update();
    hops.update();
    servicesUpdate(pages.isShowing(PageNames::GUI_STATE_INGAME));
}

void GuiPieces::lock() {
    input.setLocked(true);
    titles.loading_node->visible = true;
    logic_.document().showLoading();
    logic_.musicStop();
}

void GuiPieces::unlock() {
    // Returns before anything changes, so the veil, the input lock and the silence last until a
    // call finds that no advertisement holds the lock.
    if (adHoldsLock()) {
        return;
    }
    input.setLocked(false);
    // `showAdWaitPage` only turns its page on; it is taken down here together with the loading
    // veil.
    setVisible({titles.loading_node, menu.adWait.menu_ads_node}, false);
    logic_.document().hideLoading();
    logic_.musicPlay();
}

void GuiPieces::saveGame() {
    logic_.saveGame();
    saveToServices();
}

void GuiPieces::showAdWaitPage() {
    menu.adWait.menu_ads_node->visible = true;
}

void GuiPieces::menu_coinUpdate() {
    menu.coins.menu_coinUpdate();
}

void GuiPieces::menu_topKillRecordUpdate(std::int64_t topKillRecord) {
    menu.results.menu_topKillRecordUpdate(topKillRecord);
}

void GuiPieces::showLoadedProgress() {
    refreshOpenWorlds();
    menu_coinUpdate();
    hud.coins.hud_coinUpdate();
    if (menu.languages.followProgress()) {
        menu.updateLang();
    }
}

void GuiPieces::refreshOpenWorlds() {
    menu.carousel.cards.refreshOpenFlags();
    // On another page the buttons can wait: entering the main menu runs `menu_openBtnUpdate` again
    // through `layOutMainMenu`.
    if (pages.isShowing(PageNames::GUI_STATE_MAIN)) {
        menu.shop.menu_openBtnUpdate();
    }
}

// The table is built on the first call and kept for later ones.
const MemberTable& GuiPieces::recordMembers() {
    static const MemberTable table = addServiceMembers(Members<GuiPieces>("GuiPieces")
                                                           .include(&GuiPieces::scene)
                                                           .include(&GuiPieces::sounds)
                                                           .include(&GuiPieces::drag)
                                                           .include(&GuiPieces::hops)
                                                           .include(&GuiPieces::signals)
                                                           .include(&GuiPieces::hud)
                                                           .include(&GuiPieces::menu)
                                                           .include(&GuiPieces::titles)
                                                           .include(&GuiPieces::pages)
                                                           .include(&GuiPieces::actions)
                                                           .include(&GuiPieces::listeners)
                                                           .method("menuInit", &GuiPieces::menuInit));
    return table;
}

} // namespace pelvorn
