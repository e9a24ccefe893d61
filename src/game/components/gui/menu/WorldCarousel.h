#pragma once

#include "game/components/gui/base/Ring.h"
#include "game/components/gui/menu/FallingPadlocks.h"
#include "game/components/gui/menu/WorldCards.h"

namespace pelvorn {

class GuiSounds;
struct MenuBackground;
struct PointerDrag;

/// The main menu's endless row of worlds: it follows a drag, flings on by one world, and snaps to the nearest.
class WorldCarousel {
public:
    WorldCarousel(GuiScene& scene, PointerDrag& drag, GuiSounds& sounds, MenuBackground& background,
                  const WorldList& worlds, Progress& progress);

    WorldCards cards;
    FallingPadlocks padlocks;
    SceneNode* menu_worlds_node = nullptr;
    /// The selected world: the one nearest the centre.
    int menu_world_id = 0;
    Signal<> onSelectionChanged;

    void menuWorldsInit();
    /// Places the worlds, selects the nearest and colours the background.
    void menuWorldsUpdatePosition();
    void menuWorldsHeroAnimationUpdate() { cards.bobHeroes(menu_world_id); }
    /// One update of the main menu.
    void update();
    /// Flings the neighbour on that side into the centre.
    void stepTowards(bool left);

    static const MemberTable& recordMembers();

private:
    Ring ring();
    void turn();
    void turnBy(double pixels);
    void placeWorlds();
    void select(int index);
    void tintBackground();

    GuiScene& scene_;
    PointerDrag& drag_;
    GuiSounds& sounds_;
    MenuBackground& background_;
    const WorldList& worlds_;

    int menu_worlds_num = 0;
    double menu_worlds_xstep = 1;
    double menu_worlds_pos = 0;
    double menu_worlds_pos_target = 0;
    bool menu_worlds_pos_animEnabled = false;
    /// Heroes and padlocks ride smaller rings than the cards, so they move slower.
    double menu_worlds_pos_radius = 0;
    double menu_worlds_pos_hero_radius = 0;
    double menu_worlds_pos_lock_radius = 0;
    double menu_worlds_pos_alpha_mul = 0;
    double menu_worlds_pos_scale_mul = 0;
};

} // namespace pelvorn
