#pragma once

#include "game/components/gpu/GFrameAnimator.h"

#include <algorithm>
#include <array>
#include <optional>

namespace pelvorn {

inline constexpr std::size_t THEME_COUNT = 10;
/// A world's level name is this followed by its theme.
inline constexpr std::string_view WORLD_PREFIX = "world_";

/// The interface's languages, in the order of the language ring.
inline constexpr std::array<std::string_view, 17> lang_names{"en",
                                                             "de",
                                                             "fr",
                                                             "it",
                                                             "es",
                                                             "pt",
                                                             "id",
                                                             "be",
                                                             "uk",
                                                             "pl",
                                                             "cs",
                                                             "ru",
                                                             "ar",
                                                             "ja",
                                                             "ko",
                                                             "zh_simplified",
                                                             "zh_traditional"};

/// The language that the interface shows for a code: that one when it is ours, and English for any other.
constexpr std::string_view shownLanguage(std::string_view code) {
    const auto* found = std::ranges::find(lang_names, code);
    return found == lang_names.end() ? lang_names.front() : *found;
}

/// All that the program knows of one kind of world, with every name spelled out so that play never builds a text.
/// The scene itself is laid out by the world's script.
struct Theme {
    struct Hero {
        AnimationRecord idle, runR, runL, fireR, fireL, death;
        AnimationRecord flash;
    };
    struct Enemy {
        AnimationRecord run, death, pigRun;
        AnimationRecord hit;
    };
    /// The pictures behind and in front of a bonus carrier.
    struct Marker {
        std::string under, over;
    };
    /// Names of embedded sounds. A loop that the world lacks is empty.
    struct Sounds {
        std::string start, shoot1, shoot2, heroDie, enemyDie;
        std::string backgroundLoop, heroLoop, enemyLoop;
    };

    std::string name;
    int cost = 0;
    Hero hero;
    Enemy enemy;
    std::string bullet, coin;
    Marker red, blue;
    Sounds sounds;
};

/// In their fixed order, which is not necessarily the menu's.
const std::array<Theme, THEME_COUNT>& themes();
std::optional<std::size_t> findTheme(std::string_view name);
/// The theme whose level name this is. For any other name, a blank theme whose names find no animation and no
/// texture, so that what it would show stays as it was.
const Theme& worldTheme(std::string_view levelName);

/// The animations that every prop of every world can play.
std::span<const AnimationRecord> propAnimations();

} // namespace pelvorn
