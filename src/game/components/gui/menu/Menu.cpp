/*
 * Puts the menu's parts together, builds them under one root node and passes a change of language
 * on to them. The constructor links the parts by reference, `build` creates their nodes, and
 * `updateLang` can run only after that, since it writes to sprites.
 */
#include "game/components/gui/menu/Menu.h"

#include "game/components/logic/LogicComponent.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/services/overlays/Phrasebook.h"

namespace pelvorn {

// Members are constructed in the order of their declaration, so a part that takes another, as the
// shop takes the buttons, the carousel and the coins, has to be declared after it.
Menu::Menu(GuiScene& scene, GuiSounds& sounds, PointerDrag& drag, ButtonHops& hops, LogicComponent& logic,
           const int& rewardedCoin)
    : coins(scene, sounds, logic), carousel(scene, drag, sounds, background, logic, logic),
      shop(scene, sounds, hops, buttons, carousel, coins, logic), languages(scene, drag, logic), rateUs(scene, buttons),
      results(scene, buttons, logic), rewarded(scene, buttons, rewardedCoin), pig(scene, sounds, coins, logic),
      hero(scene, logic, logic), scene_(scene), logic_(logic) {}

// The root comes first because the parts hang their nodes on it. The rate-us panel is built before
// the buttons, so its first layout finds no email button; `updateLang` lays it out again through
// `setTexts`.
void Menu::build() {
    scene_.menu_node = scene_.createNode(0, 0, scene_.guiNode, GuiScene::SHOWN);
    background.init(scene_);
    carousel.menuWorldsInit();
    languages.menuLangInit();
    results.menu_killCounterInit();
    coins.menu_coinInit();
    rateUs.menu_rateUsInit();
    hero.menu_heroBtnInit();
    buttons.init(scene_);
    pig.menu_pigBtnInit();
    shop.menu_openBtnInit();
    menu_killRecordCounterInit();
    adWait.init(scene_);
}

void Menu::menu_killRecordCounterInit() {
    results.initRecord();
    rewarded.init();
    results.initTopScore();
    // Comes last, when the record and the top score both exist.
    results.menu_killRecordCounterUpdate();
}

void Menu::updateLang() {
    const std::string atlas = textAtlasId(languages.lang);
    // The atlas has to be there before the sprites below ask for its pictures by identifier.
    logic_.checkAsset(atlasPath(atlas));
    rateUs.setTexts(atlas + "_");
    adWait.menu_ads_txt_sprite->setTextureId(atlas + "_adstime");
    // The platform's and the services' own screens speak the same language.
    platform().phrases().setLanguage(languages.lang);
}

const MemberTable& Menu::recordMembers() {
    static const MemberTable table = Members<Menu>("Menu")
                                         .include(&Menu::background)
                                         .include(&Menu::buttons)
                                         .include(&Menu::coins)
                                         .include(&Menu::carousel)
                                         .include(&Menu::shop)
                                         .include(&Menu::languages)
                                         .include(&Menu::rateUs)
                                         .include(&Menu::results)
                                         .include(&Menu::rewarded)
                                         .include(&Menu::pig)
                                         .include(&Menu::hero)
                                         .include(&Menu::adWait)
                                         .method("menu_killRecordCounterInit", &Menu::menu_killRecordCounterInit);
    return table;
}

} // namespace pelvorn
