/*
 * Keeps the declared worlds in parallel lists and turns level names into titles, which are the
 * keys to the themes. addLevel appends to all the lists together, so one index fits them all.
 * selectWorld sets the fields of the loaded world and relies on isPlayable having accepted the
 * name.
 */
#include "game/components/logic/WorldList.h"

#include <algorithm>

namespace pelvorn {

namespace {

template <class Field>
std::vector<Field> ofThemes(Field Theme::*field) {
    std::vector<Field> list(THEME_COUNT);
    std::ranges::transform(themes(), list.begin(), field);
    return list;
}

// For 0xFF8000, shift 16 gives 255 / 255 = 1, shift 8 gives 128 / 255, about 0.5, and shift 0
// gives 0.
double channel(std::uint32_t color, int shift) {
    return ((color >> shift) & 0xFF) / 255.0;
}

enum class Prefixes { First, Every };

/// A "world_" that taking one away brings about is left alone.
std::string withoutWorldPrefix(std::string_view name, Prefixes prefixes) {
    std::string title(name);
    // The search goes on from the cut, not from the start: "worworld_ld_x" becomes "world_x" and
    // stays so. For "world_world_x", First gives "world_x" and Every gives "x".
    for (auto at = title.find(WORLD_PREFIX); at != std::string::npos; at = title.find(WORLD_PREFIX, at)) {
        title.erase(at, WORLD_PREFIX.size());
        if (prefixes == Prefixes::First) {
            break;
        }
    }
    return title;
}

} // namespace

std::string titleOfLevel(std::string_view levelName) {
    return withoutWorldPrefix(levelName, Prefixes::First);
}

std::string titleOfOpenedEntry(std::string_view entry) {
    return withoutWorldPrefix(entry, Prefixes::Every);
}

WorldList::WorldList() : world_names(ofThemes(&Theme::name)), world_cost_arr(ofThemes(&Theme::cost)) {}

void WorldList::addLevel(const std::string& name, std::uint32_t backgroundColor) {
    levelNameArr.push_back(name);
    levelTitleArr.push_back(titleOfLevel(name));
    levelBackgroundColorRArr.push_back(channel(backgroundColor, 16));
    levelBackgroundColorGArr.push_back(channel(backgroundColor, 8));
    levelBackgroundColorBArr.push_back(channel(backgroundColor, 0));
    levelStarsArr.push_back(0);
    levelTimeArr.push_back(0);
    levelNum = static_cast<int>(levelNameArr.size());
}

// The fields of the loaded world stay as they are; only the lists are emptied.
void WorldList::clearLevelSequence() {
    levelNum = 0;
    levelNameArr = levelTitleArr = {};
    levelBackgroundColorRArr = levelBackgroundColorGArr = levelBackgroundColorBArr = {};
    levelStarsArr = levelTimeArr = {};
}

int WorldList::worldCost(std::string_view title) const {
    const auto index = findTheme(title);
    // The costs are a public list that may have been made shorter than the themes, hence the
    // second check.
    return index && *index < world_cost_arr.size() ? world_cost_arr[*index] : 0;
}

std::size_t WorldList::themeIndex() const {
    // world_names_curId is public and may hold any number; -3 gives 0, and a value past the end
    // gives the last theme.
    return std::clamp(world_names_curId, 0, static_cast<int>(THEME_COUNT) - 1);
}

bool WorldList::isPlayable(const std::string& name) const {
    // The prefix is checked separately because titleOfLevel leaves a name without it unchanged, so
    // a bare theme name would pass findTheme.
    return std::ranges::count(levelNameArr, name) > 0 && name.starts_with(WORLD_PREFIX) &&
           findTheme(titleOfLevel(name));
}

void WorldList::selectWorld(const std::string& name) {
    levelName = name;
    // Of equal names the first one counts. A name that is not in the list would give the list's
    // size, which is no valid index.
    levelID = static_cast<int>(std::ranges::find(levelNameArr, name) - levelNameArr.begin());
    levelTitle = titleOfLevel(name);
    world_names_curId = static_cast<int>(findTheme(levelTitle).value_or(0));
}

} // namespace pelvorn
