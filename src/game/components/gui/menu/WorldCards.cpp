/*
 * Builds one card per world and keeps its picture, portrait, padlock, price and open flag in
 * parallel lists, where one index means the same world. The progress records opened worlds by
 * title, and the flags here are worked out from it: `open` changes both, while `refreshOpenFlags`
 * reads the progress again. `bobHeroes` runs once per update and animates the portraits.
 */
#include "game/components/gui/menu/WorldCards.h"

#include "game/components/gui/base/GuiMath.h"
#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/script/Members.h"

#include <algorithm>

#include <fmt/format.h>

namespace pelvorn {

namespace {

constexpr double PADLOCK_Y = 75;
constexpr double BOB_HEIGHT = 2;
constexpr double BOB_SPEED = 0.1;
constexpr double BOB_RISE = 0.1;
constexpr double BOB_DECAY = 0.9;
constexpr double GLOW = 0.1;

} // namespace

void WorldCards::init(SceneNode& parent) {
    menu_worlds_bg_nodes = {};
    menu_worlds_bg_sprites = menu_worlds_screen_sprites = menu_worlds_hero_sprites = menu_worlds_lock_sprites = {};
    menu_worlds_cost_arr = {};
    // Stops at the shorter of the declared number of worlds and the list of titles, so each card
    // has a title.
    for (int index = 0; index < worlds_.levelNum && hasIndex(worlds_.levelTitleArr, index); ++index) {
        addCard(parent, worlds_.levelTitleArr[index]);
    }
    menu_worlds_hero_amplitude_arr.assign(count(), 0);
    refreshOpenFlags();
}

// Adds exactly one entry to each of the lists it fills, which keeps their indices in step. The
// phone and the screen hang on the card's node, but the portrait and the padlock hang on `parent`,
// so moving a card does not carry them along.
void WorldCards::addCard(SceneNode& parent, const std::string& title) {
    constexpr bool SHOWN = GuiScene::SHOWN;
    SceneNode* card = menu_worlds_bg_nodes.emplace_back(scene_.createNode(0, 0, &parent, SHOWN));
    menu_worlds_bg_sprites.push_back(scene_.createSprite("gui_atlas_shop_phone", 0, 0, card, SHOWN));
    menu_worlds_screen_sprites.push_back(scene_.createSprite("gui_atlas_shop_level_" + title, 0, 0, card, SHOWN));
    menu_worlds_hero_sprites.push_back(scene_.createSprite("", 0, menu_worlds_hero_y, &parent, SHOWN));
    menu_worlds_hero_sprites.back()->setTexture(findPortrait(title));
    // Portraits and cards are pixel art: every page that shows them keeps their art pixels square.
    menu_worlds_screen_sprites.back()->setFiltering(Filtering::Nearest);
    menu_worlds_hero_sprites.back()->setFiltering(Filtering::Nearest);
    menu_worlds_lock_sprites.push_back(scene_.createSprite("gui_atlas_lock_on", 0, PADLOCK_Y, &parent));
    menu_worlds_cost_arr.push_back(worlds_.worldCost(title));
}

bool WorldCards::isOpen(int index) const {
    return entryAt(menu_worlds_open_arr, index);
}

int WorldCards::cost(int index) const {
    return entryAt(menu_worlds_cost_arr, index);
}

void WorldCards::open(int index) {
    // A title goes into the progress once only, so opening a world again adds no duplicate.
    if (const std::string title = entryAt(worlds_.levelTitleArr, index); !progress_.hasOpened(title)) {
        progress_.levelOpenNameArr.push_back(title);
    }
    setOpen(index, true);
}

void WorldCards::refreshOpenFlags() {
    for (int index = 0; index < count(); ++index) {
        // The first world is open whatever the progress says.
        setOpen(index, index == 0 || (hasIndex(worlds_.levelTitleArr, index) &&
                                      progress_.hasOpened(worlds_.levelTitleArr[index])));
    }
}

// An index without a padlock is ignored. The flags are resized before the write, because nothing
// else here gives that list its length.
void WorldCards::setOpen(int index, bool isWorldOpen) {
    if (hasIndex(menu_worlds_lock_sprites, index)) {
        menu_worlds_open_arr.resize(count());
        menu_worlds_open_arr[index] = isWorldOpen;
        menu_worlds_lock_sprites[index]->visible = !isWorldOpen;
    }
}

void WorldCards::bobHeroes(int selected) {
    menu_worlds_hero_amplitude_arr.resize(count());
    for (int index = 0; index < count(); ++index) {
        double& amplitude = menu_worlds_hero_amplitude_arr[index];
        // The selected portrait's swing grows towards 2, while the others lose a tenth per update
        // (2, 1.8, 1.62), so a change of selection blends instead of jumping.
        if (index == selected) {
            approach(amplitude, BOB_HEIGHT, BOB_RISE);
        } else {
            amplitude *= BOB_DECAY;
        }
        SceneSprite& hero = *menu_worlds_hero_sprites[index];
        hero.y = menu_worlds_hero_y - amplitude * std::sin(menu_worlds_hero_phase);
        // Dividing by the full height turns the swing into a strength from 0 to 1, so the glow
        // comes and goes with the bobbing.
        setBrightness(hero, portraitGlow(menu_worlds_hero_phase, amplitude / BOB_HEIGHT));
    }
    // Advances after the loop, so that all portraits share one phase within an update. At 0.1 per
    // update, a full bob takes about 63 updates.
    menu_worlds_hero_phase += BOB_SPEED;
}

const MemberTable& WorldCards::recordMembers() {
    static const MemberTable table =
        Members<WorldCards>("WorldCards")
            .field("menu_worlds_bg_nodes", &WorldCards::menu_worlds_bg_nodes)
            .field("menu_worlds_bg_sprites", &WorldCards::menu_worlds_bg_sprites)
            .field("menu_worlds_screen_sprites", &WorldCards::menu_worlds_screen_sprites)
            .field("menu_worlds_hero_sprites", &WorldCards::menu_worlds_hero_sprites)
            .field("menu_worlds_lock_sprites", &WorldCards::menu_worlds_lock_sprites)
            .field("menu_worlds_open_arr", &WorldCards::menu_worlds_open_arr)
            .field("menu_worlds_cost_arr", &WorldCards::menu_worlds_cost_arr)
            .field("menu_worlds_hero_amplitude_arr", &WorldCards::menu_worlds_hero_amplitude_arr)
            .field("menu_worlds_hero_phase", &WorldCards::menu_worlds_hero_phase)
            .field("menu_worlds_hero_y", &WorldCards::menu_worlds_hero_y);
    return table;
}

Texture* findPortrait(std::string_view title) {
    fmt::memory_buffer id;
    // The length is passed along because the buffer has no terminating zero.
    fmt::format_to(std::back_inserter(id), "gui_atlas_shop_hero_{}", title);
    return platform().gpu().findTexture({id.data(), id.size()});
}

double portraitGlow(double phase, double strength) {
    // At full strength the brightness runs from 1 to 1.2, and at strength 0 it stays at 1. Half
    // the phase makes one pulse last two bobs.
    return 1 + (GLOW + GLOW * std::sin(phase * 0.5)) * strength;
}

} // namespace pelvorn
