/*
 * Turns the row of worlds like a ring: one position, counted in turns, moves by a drag, a fling or
 * an easing step, and the place, size and fade of each world follow from it. A move ends in
 * menuWorldsUpdatePosition(), which places the worlds, selects the nearest and blends the
 * background colour. A new selection goes out through onSelectionChanged and, once the pointer is
 * up, stops the fling. menuWorldsInit() has to run first, since it makes the cards and sets the
 * radii and the step.
 */
#include "game/components/gui/menu/WorldCarousel.h"

#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/base/GuiSounds.h"
#include "game/components/gui/base/PointerDrag.h"
#include "game/components/gui/menu/MenuBackground.h"
#include "platform/Log.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr double HERO_X = -12;
constexpr double PADLOCK_X = 12;
constexpr double FAINTEST_CARD = 0.2;
/// In stage pixels per update.
constexpr double FLING_SPEED = 30;
constexpr double EDGE_TAP_PUSH = 35;

/// The ring's measures, which grow with the square of the number of worlds.
struct RingSize {
    explicit RingSize(double worlds) : k(worlds * worlds / 9 * 0.38) {}

    // Has to stay the first member: the initialisers below read it, and members are initialised in
    // order of declaration. Three worlds give 0.38, hence radii of 426, 299 and 271, a fade of 2
    // and a shrink of 1; with two worlds fade and shrink both truncate to 0.
    double k;
    double cardRadius = std::trunc(1150 * k * 0.975);
    double heroRadius = std::trunc(750 * k * 1.05);
    double padlockRadius = std::trunc(650 * k * 1.1);
    double fade = std::trunc(10 * k * k * 2);
    double shrink = std::trunc(k * 3);
};

void place(SceneNode& node, double x, double scale) {
    node.x = x;
    node.setScale(scale, scale);
}

} // namespace

WorldCarousel::WorldCarousel(GuiScene& scene, PointerDrag& drag, GuiSounds& sounds, MenuBackground& background,
                             const WorldList& worlds, Progress& progress)
    : cards(scene, worlds, progress), scene_(scene), drag_(drag), sounds_(sounds), background_(background),
      worlds_(worlds) {}

void WorldCarousel::menuWorldsInit() {
    menu_worlds_node = scene_.createNode(0, 0, scene_.menu_node);
    cards.init(*menu_worlds_node);
    menu_worlds_num = cards.count();
    padlocks.init(*menu_worlds_node, menu_worlds_num);

    const RingSize size(menu_worlds_num);
    // The max keeps an empty list from dividing by zero; four worlds stand 0.25 of a turn apart.
    menu_worlds_xstep = 1.0 / std::max(menu_worlds_num, 1);
    menu_worlds_pos_radius = size.cardRadius;
    menu_worlds_pos_hero_radius = size.heroRadius;
    menu_worlds_pos_lock_radius = size.padlockRadius;
    menu_worlds_pos_alpha_mul = size.fade;
    menu_worlds_pos_scale_mul = size.shrink;
    menuWorldsUpdatePosition();
}

void WorldCarousel::menuWorldsUpdatePosition() {
    placeWorlds();
    // Comes before the tint, which blends from the menu_world_id set here.
    select(ring().nearest());
    if (ring().aim()) {
        placeWorlds();
    }
    tintBackground();
}

void WorldCarousel::update() {
    turn();
    menuWorldsHeroAnimationUpdate();
    padlocks.menuWorldLockUpdate();
}

void WorldCarousel::stepTowards(bool left) {
    menu_worlds_pos_animEnabled = true;
    // During a fling turn() keeps only the sign of the velocity and sets its size to FLING_SPEED,
    // so this push decides the direction and not the pace.
    drag_.setVelocity(drag_.mouseVel + (left ? EDGE_TAP_PUSH : -EDGE_TAP_PUSH));
}

Ring WorldCarousel::ring() {
    return {menu_worlds_pos, menu_worlds_pos_target, menu_worlds_pos_animEnabled, menu_worlds_xstep, cards.count()};
}

void WorldCarousel::turn() {
    if (drag_.isMouseDown) {
        drag_.followX();
        turnBy(drag_.mouseVel);
    } else if (!menu_worlds_pos_animEnabled) {
        return;
    } else if (drag_.isFlinging() && cards.count() > 1) {
        // Only a change of the selection ends a fling, so a lone world would spin for ever.
        drag_.setVelocity(std::copysign(FLING_SPEED, drag_.mouseVel));
        turnBy(drag_.mouseVel);
    } else {
        ring().ease();
    }
    menuWorldsUpdatePosition();
}

void WorldCarousel::turnBy(double pixels) {
    // The length passed is the one by which placeWorlds() multiplies a card's offset, so a drag is
    // measured against the cards, not the heroes or padlocks.
    menu_worlds_pos += scene_.frame.turnsFor(pixels, scene_.frame.stage.stageCenterX + menu_worlds_pos_radius);
}

// With three worlds and a stageCenterX of 400, an offset of 0.1 puts the card at 82.6, the hero at
// 69.9 - 12 = 57.9 and the padlock at 67.1 + 12 = 79.1.
void WorldCarousel::placeWorlds() {
    const double spread = scene_.frame.stage.stageCenterX;
    for (int index = 0; index < cards.count(); ++index) {
        const double offset = ring().offsetOf(index);
        const double scale = 1 - Ring::shrink(offset, menu_worlds_pos_scale_mul);
        SceneNode& card = *cards.menu_worlds_bg_nodes[index];
        card.alpha = std::max(FAINTEST_CARD, 1 - Ring::fade(offset, menu_worlds_pos_alpha_mul));
        place(card, offset * (spread + menu_worlds_pos_radius), scale);
        place(*cards.menu_worlds_hero_sprites[index], offset * (spread + menu_worlds_pos_hero_radius) + HERO_X, scale);
        place(*cards.menu_worlds_lock_sprites[index], offset * (spread + menu_worlds_pos_lock_radius) + PADLOCK_X,
              scale);
    }
}

void WorldCarousel::select(int index) {
    // Runs on each move, so without this return the sound and the signal would repeat while the
    // same world stays in front.
    if (index == menu_world_id) {
        return;
    }
    trace("###WORLD_ID {} {}", index, menu_worlds_pos);
    // Stored before the signal, because WorldShop's listener reads it.
    menu_world_id = index;
    onSelectionChanged.emit();
    if (!drag_.isMouseDown) {
        drag_.setVelocity(0);
    }
    sounds_.scrollAS->play();
}

void WorldCarousel::tintBackground() {
    const int count = std::max(cards.count(), 1);
    // Adding count - 1 steps back without going negative: of three worlds, world 0 has neighbour 1
    // when the target is greater than the position, otherwise (0 + 2) % 3 = 2.
    const int neighbour = (menu_world_id + (menu_worlds_pos_target > menu_worlds_pos ? 1 : count - 1)) % count;
    // The distance to the target in steps: with four worlds, 1/12 of a turn is a third of a step,
    // so the neighbour's colour gets one third.
    const double share = std::abs(menu_worlds_pos - menu_worlds_pos_target) / menu_worlds_xstep;
    const auto blend = [&](const std::vector<double>& channel) {
        return entryAt(channel, menu_world_id) * (1 - share) + entryAt(channel, neighbour) * share;
    };
    background_.menu_bg->setColor(blend(worlds_.levelBackgroundColorRArr), blend(worlds_.levelBackgroundColorGArr),
                                  blend(worlds_.levelBackgroundColorBArr));
}

const MemberTable& WorldCarousel::recordMembers() {
    static const MemberTable table =
        Members<WorldCarousel>("WorldCarousel")
            .include(&WorldCarousel::cards)
            .include(&WorldCarousel::padlocks)
            .field("menu_worlds_node", &WorldCarousel::menu_worlds_node)
            .field("menu_world_id", &WorldCarousel::menu_world_id)
            .field("menu_worlds_num", &WorldCarousel::menu_worlds_num)
            .field("menu_worlds_xstep", &WorldCarousel::menu_worlds_xstep)
            .field("menu_worlds_pos", &WorldCarousel::menu_worlds_pos)
            .field("menu_worlds_pos_target", &WorldCarousel::menu_worlds_pos_target)
            .field("menu_worlds_pos_animEnabled", &WorldCarousel::menu_worlds_pos_animEnabled)
            .field("menu_worlds_pos_radius", &WorldCarousel::menu_worlds_pos_radius)
            .field("menu_worlds_pos_hero_radius", &WorldCarousel::menu_worlds_pos_hero_radius)
            .field("menu_worlds_pos_lock_radius", &WorldCarousel::menu_worlds_pos_lock_radius)
            .field("menu_worlds_pos_alpha_mul", &WorldCarousel::menu_worlds_pos_alpha_mul)
            .field("menu_worlds_pos_scale_mul", &WorldCarousel::menu_worlds_pos_scale_mul)
            .method("menuWorldsInit", &WorldCarousel::menuWorldsInit)
            .method("menuWorldsUpdatePosition", &WorldCarousel::menuWorldsUpdatePosition)
            .method("menuWorldsHeroAnimationUpdate", &WorldCarousel::menuWorldsHeroAnimationUpdate);
    return table;
}

} // namespace pelvorn
