#pragma once

#include "game/Themes.h"

#include <cstdint>

namespace pelvorn {

/// The worlds that the start-up script declared, as parallel lists in menu order, and the one that is loaded.
class WorldList {
public:
    /// The ten themes in their fixed order, and what opening each costs.
    const std::vector<std::string> world_names;
    std::vector<int> world_cost_arr;

    int levelNum = 0;
    /// "world_" + theme; a world's title is its theme.
    std::vector<std::string> levelNameArr;
    std::vector<std::string> levelTitleArr;
    /// The menu's background colours, each channel from 0 to 1.
    std::vector<double> levelBackgroundColorRArr;
    std::vector<double> levelBackgroundColorGArr;
    std::vector<double> levelBackgroundColorBArr;
    std::vector<int> levelStarsArr;
    std::vector<int> levelTimeArr;

    /// Empty until the first world is loaded.
    std::string levelName;
    int levelID = -1;
    std::string levelTitle;
    int world_names_curId = 0;

    WorldList();

    /// `backgroundColor` is 0xRRGGBB.
    void addLevel(const std::string& name, std::uint32_t backgroundColor);
    void clearLevelSequence();

    /// 0 for a title that is no theme.
    int worldCost(std::string_view title) const;
    /// The position in `world_names` of the theme whose sounds play.
    std::size_t themeIndex() const;
    /// The theme whose pictures show, by the level name.
    const Theme& theme() const { return worldTheme(levelName); }

protected:
    /// Whether the name is in the list and is that of a theme.
    bool isPlayable(const std::string& name) const;
    /// Makes a playable world the loaded one.
    void selectWorld(const std::string& name);
};

/// The title of a declared world, from its level name: the name without its first "world_".
std::string titleOfLevel(std::string_view levelName);
/// The world that an entry of the opened worlds names, which a record or a script may have written with "world_" in
/// it, even more than once: the entry without any "world_".
std::string titleOfOpenedEntry(std::string_view entry);

} // namespace pelvorn
