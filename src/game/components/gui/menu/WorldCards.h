#pragma once

#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Progress.h"
#include "game/components/logic/WorldList.h"

namespace pelvorn {

/// What the carousel shows of each world, as parallel lists in menu order: a card, a hero and a padlock, and whether
/// the world is open. An index that names no world reads as a closed world that costs nothing.
class WorldCards {
public:
    WorldCards(GuiScene& scene, const WorldList& worlds, Progress& progress)
        : scene_(scene), worlds_(worlds), progress_(progress) {}

    std::vector<SceneNode*> menu_worlds_bg_nodes;
    std::vector<SceneSprite*> menu_worlds_hero_sprites;
    std::vector<SceneSprite*> menu_worlds_lock_sprites;

    void init(SceneNode& parent);
    int count() const { return static_cast<int>(menu_worlds_bg_nodes.size()); }

    bool isOpen(int index) const;
    int cost(int index) const;
    /// Adds the world to the player's open worlds and takes its padlock away.
    void open(int index);
    /// Takes every open flag and padlock from the progress. The first world is always open.
    void refreshOpenFlags();

    /// One update of the heroes: the selected one bobs and glows, the others come to rest.
    void bobHeroes(int selected);

    static const MemberTable& recordMembers();

private:
    void addCard(SceneNode& parent, const std::string& title);
    void setOpen(int index, bool isWorldOpen);

    GuiScene& scene_;
    const WorldList& worlds_;
    Progress& progress_;
    std::vector<SceneSprite*> menu_worlds_bg_sprites;
    std::vector<SceneSprite*> menu_worlds_screen_sprites;
    std::vector<bool> menu_worlds_open_arr;
    std::vector<int> menu_worlds_cost_arr;
    std::vector<double> menu_worlds_hero_amplitude_arr;
    double menu_worlds_hero_phase = 0;
    double menu_worlds_hero_y = 42;
};

/// The world's large hero portrait; null for a title that has none.
Texture* findPortrait(std::string_view title);
/// The brightness of a portrait that glows with `strength`, from 0 to 1.
double portraitGlow(double phase, double strength);

} // namespace pelvorn
