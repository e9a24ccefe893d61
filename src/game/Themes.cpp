/*
 * Expands a compact table, one row per world, into themes with full animation, texture and sound
 * names. `rows()` holds the short forms, `WorldNames` adds what belongs to one world, and
 * `spellOut` turns a row into a `Theme`. This happens once, at the first call of `themes()`; the
 * lookups then search the finished array. Since that array is static and constant, references to
 * its themes stay valid during play, and a theme's index is the position of its row.
 */
#include "game/Themes.h"

#include <algorithm>

#include <fmt/core.h>

namespace pelvorn {

namespace {

using Frames = std::vector<std::string>;

constexpr bool LOOP = true;
constexpr bool ONCE = false;
// The cost of a row that names none; the cowboy world sets 0 instead.
constexpr int WORLD_COST = 999;
constexpr int FLASH_RATE = 10;
constexpr int HERO_DEATH_RATE = 10;
constexpr int PIG_RATE = 16;
constexpr int ENEMY_DEATH_RATE = 16;

struct Motion {
    Frames frames;
    int frameRate;
    bool repeat;
};

/// One row of the table below. Frames are named as in the world's atlas, the hero's after `heroPrefix`.
struct Row {
    // The theme's bare name, without `WORLD_PREFIX`. Rows use designated initializers, which must
    // follow the order of declaration, so the place of a new field matters to the whole table.
    const char* name;
    int cost = WORLD_COST;
    const char* heroPrefix;
    Motion idle, runR, runL, fireR, fireL;
    const char* heroDeath;
    bool hasFlash = false;
    Motion enemyRun;
    Frames enemyDeath;
    // Used by the rows that name no hit picture of their own.
    Frames enemyHit = {"enemy_hit"};
    bool pigFlies = false;
    bool hasBackgroundLoop = false, hasHeroLoop = false, hasEnemyLoop = false;
};

// The suffix follows the number: `barrel("_hit")` runs from "barrel_rolling_frame1_hit" to
// "barrel_rolling_frame8_hit". Run, death and hit thus have eight matching frames, so a frame
// number taken from the run picks the same pose in the other two.
Frames barrel(const char* suffix) {
    constexpr int BARREL_FRAMES = 8;
    Frames frames;
    for (int i = 1; i <= BARREL_FRAMES; ++i) {
        frames.push_back(fmt::format("barrel_rolling_frame{}{}", i, suffix));
    }
    return frames;
}

// The order of the rows becomes the order of `themes()`. The number of rows must equal
// `THEME_COUNT`: one too many does not compile, and one too few leaves a row whose name is null,
// from which no `string_view` can be made.
std::array<Row, THEME_COUNT> rows() {
    // Motions that several worlds share. Each row gets its own copy, so changing one here changes
    // all the worlds that use it.
    const Motion stride{{"run1", "run2"}, 16, LOOP};
    const Motion stand{{"stay"}, 10, ONCE};
    const Motion shoot{{"shoot"}, 10, ONCE};
    const Motion fidget{{"stay", "stay", "pause", "pause", "stay", "stay"}, 2, LOOP};
    const Motion propeller{{"run1", "run2", "run3", "run4"}, 10, LOOP};
    // clang-format off
    return {{
        {.name = "cowboy", .cost = 0, .heroPrefix = "hero_cowboy_med_",
         .idle = {{"stay"}, 8, ONCE}, .runR = stride, .runL = stride,
         .fireR = {{"shootright"}, 5, ONCE}, .fireL = {{"shootleft"}, 5, ONCE},
         .heroDeath = "run1_wos", .hasFlash = true,
         .enemyRun = {barrel(""), 16, LOOP}, .enemyDeath = barrel("_wos"), .enemyHit = barrel("_hit")},

        {.name = "starwars", .heroPrefix = "hero_ship_",
         .idle = {{"stay", "stayup", "stay", "staydown"}, 10, LOOP},
         .runR = {{"turnright"}, 60, ONCE}, .runL = {{"turnleft"}, 60, ONCE},
         .fireR = {{"turnright"}, 32, ONCE}, .fireL = {{"turnleft"}, 32, ONCE},
         .heroDeath = "turnleft_wos",
         .enemyRun = {{"enemy_stay", "enemy_staydown", "enemy_stay", "enemy_stayup"}, 10, LOOP},
         .enemyDeath = {"enemy_wos"}, .pigFlies = true, .hasBackgroundLoop = true},

        {.name = "madmax", .heroPrefix = "hero_madmax_",
         .idle = {{"run1", "run2"}, 10, LOOP}, .runR = {{"run2"}, 60, ONCE}, .runL = {{"run1"}, 60, ONCE},
         .fireR = {{"run2"}, 32, ONCE}, .fireL = {{"run1"}, 32, ONCE},
         .heroDeath = "run1_wos", .hasFlash = true,
         .enemyRun = {{"enemy_run1", "enemy_run2"}, 10, LOOP},
         .enemyDeath = {"enemy_run1_wos"}, .enemyHit = {"enemy_run1_hit"}, .hasHeroLoop = true},

        {.name = "ninja", .heroPrefix = "hero_ninja_",
         .idle = {{"stayleft"}, 10, ONCE}, .runR = stride, .runL = stride,
         .fireR = {{"shootright", "stayright"}, 10, ONCE}, .fireL = {{"shootleft", "stayleft"}, 10, ONCE},
         .heroDeath = "run2_wos",
         .enemyRun = {{"enemy"}, 10, LOOP}, .enemyDeath = {"enemy_wos1"}},

        {.name = "mafia", .heroPrefix = "hero_mafia_",
         .idle = stand, .runR = {{"run", "stay"}, 16, LOOP}, .runL = {{"run", "stay"}, 16, LOOP},
         .fireR = {{"shoot1"}, 5, ONCE}, .fireL = {{"shoot2"}, 5, ONCE},
         .heroDeath = "run_wos", .hasFlash = true,
         .enemyRun = {{"enemy_stay", "enemy_run"}, 16, LOOP}, .enemyDeath = {"enemy_run_wos"}},

        {.name = "hockey", .heroPrefix = "hero_hockey_",
         .idle = fidget, .runR = stride, .runL = stride,
         .fireR = {{"shoot2"}, 10, ONCE}, .fireL = {{"shoot2"}, 10, ONCE},
         .heroDeath = "run2_wos",
         .enemyRun = {{"enemy_stay", "enemy_run"}, 10, LOOP}, .enemyDeath = {"enemy_stay_wos"},
         .hasBackgroundLoop = true},

        {.name = "mario", .heroPrefix = "hero_mario_",
         .idle = stand, .runR = stride, .runL = stride, .fireR = shoot, .fireL = shoot,
         .heroDeath = "shoot_wos",
         .enemyRun = {{"enemy_stay", "enemy_run"}, 10, LOOP}, .enemyDeath = {"enemy_run_wos"}},

        {.name = "football", .heroPrefix = "hero_football_",
         .idle = fidget, .runR = stride, .runL = stride, .fireR = shoot, .fireL = shoot,
         .heroDeath = "shoot_wos",
         .enemyRun = {{"enemy_run1", "enemy_run2"}, 10, LOOP}, .enemyDeath = {"enemy_run1_wos"},
         .hasBackgroundLoop = true},

        {.name = "air", .heroPrefix = "hero_air_",
         .idle = propeller, .runR = propeller, .runL = propeller,
         .fireR = {{"shoot"}, 30, ONCE}, .fireL = {{"shoot"}, 30, ONCE},
         .heroDeath = "wos", .hasFlash = true,
         .enemyRun = {{"enemy_run1", "enemy_run2", "enemy_run3", "enemy_run4"}, 10, LOOP},
         .enemyDeath = {"enemy_run1_wos"}, .pigFlies = true, .hasHeroLoop = true},

        {.name = "serioussam", .heroPrefix = "hero_serioussam_",
         .idle = stand, .runR = stride, .runL = stride, .fireR = shoot, .fireL = shoot,
         .heroDeath = "run2_wos", .hasFlash = true,
         .enemyRun = {{"enemy_run1", "enemy_run2"}, 16, LOOP}, .enemyDeath = {"enemy_run2_wos"},
         .hasEnemyLoop = true},
    }};
    // clang-format on
}

/// Spells out the names that belong to one world.
class WorldNames {
public:
    // "ninja" gives the level name "world_ninja", which starts the names of animations and
    // textures and follows "sfx_" in those of sounds.
    explicit WorldNames(std::string_view theme) : levelName_(fmt::format("{}{}", WORLD_PREFIX, theme)) {}

    std::string texture(std::string_view name) const { return fmt::format("{}_atlas_{}", levelName_, name); }

    // A sound that the world lacks becomes an empty name, as `Theme::Sounds` expects of a missing
    // loop.
    std::string sound(std::string_view name, bool exists = true) const {
        return exists ? fmt::format("sfx_{}_{}", levelName_, name) : "";
    }

    // Takes the motion by value, because its frames are rewritten in place and the shared row must
    // not change. For the ninja, "runR" with the frame "run1" and the prefix "hero_ninja_" becomes
    // the record "world_ninja_runR" with the frame "world_ninja_atlas_hero_ninja_run1".
    AnimationRecord animation(std::string_view name, Motion motion, const std::string& framePrefix = "") const {
        for (std::string& frame : motion.frames) {
            // An empty frame stays empty. With the prefix added it would name a texture instead of
            // none.
            if (!frame.empty()) {
                frame = texture(frame.insert(0, framePrefix));
            }
        }
        return {fmt::format("{}_{}", levelName_, name), std::move(motion.frames), motion.repeat, motion.frameRate};
    }

private:
    std::string levelName_;
};

Theme spellOut(const Row& row) {
    const WorldNames names(row.name);
    // The hero's frames get the row's prefix here. Those of the enemy and the pig get none, so the
    // table has to write them out as they stand in the atlas.
    const auto hero = [&](const char* name, const Motion& motion) {
        return names.animation(name, motion, row.heroPrefix);
    };
    const Frames pig = row.pigFlies ? Frames{"bonus_fly_stay", "bonus_fly_down", "bonus_fly_stay", "bonus_fly_up"}
                                    : Frames{"bonus_frame5_small", "bonus_frame6_small"};
    // The flash has two frames in every world: a picture and an empty one, or two empty ones where
    // the row has no flash. The enemy's `hit` deliberately carries the same animation name as its
    // `death`: the two are played by different animators, so one name selects the matching record
    // in both.
    return {
        .name = row.name,
        .cost = row.cost,
        .hero = {.idle = hero("idle", row.idle),
                 .runR = hero("runR", row.runR),
                 .runL = hero("runL", row.runL),
                 .fireR = hero("fireR", row.fireR),
                 .fireL = hero("fireL", row.fireL),
                 .death = hero("death", {{row.heroDeath}, HERO_DEATH_RATE, ONCE}),
                 .flash = hero("fire", {Frames{row.hasFlash ? "fire" : "", ""}, FLASH_RATE, ONCE})},
        .enemy = {.run = names.animation("run", row.enemyRun),
                  .death = names.animation("death", {row.enemyDeath, ENEMY_DEATH_RATE, ONCE}),
                  .pigRun = names.animation("pig_run", {pig, PIG_RATE, LOOP}),
                  .hit = names.animation("death", {row.enemyHit, ENEMY_DEATH_RATE, ONCE})},
        .bullet = names.texture("bullet"),
        .coin = names.texture("bonus_coin_small"),
        .red = {names.texture("bonus_red_bg"), names.texture("bonus_red")},
        .blue = {names.texture("bonus_blue_bg"), names.texture("bonus_blue")},
        .sounds = {.start = names.sound("start"),
                   .shoot1 = names.sound("shoot_1"),
                   .shoot2 = names.sound("shoot_2"),
                   .heroDie = names.sound("hero_die"),
                   .enemyDie = names.sound("enemy_die"),
                   .backgroundLoop = names.sound("bg", row.hasBackgroundLoop),
                   .heroLoop = names.sound("hero", row.hasHeroLoop),
                   .enemyLoop = names.sound("enemy", row.hasEnemyLoop)},
    };
}

/// A mole waits in its pipe, comes up, looks around and goes down again; the times are in frames.
Motion moleVisit(std::size_t wait, std::size_t look) {
    // The length is wait + look + 5 frames. `moleVisit(12, 8)` gives 25 frames, or 3.125 seconds
    // at 8 per second, and `moleVisit(19, 7)` gives 31, or 3.875 seconds. As 25 and 31 share no
    // divisor, two pipes started together are in step again only after 775 frames.
    Frames frames(wait, "pipe_empty");
    frames.insert(frames.end(), {"pipe_frame1", "pipe_frame2"});
    frames.insert(frames.end(), look, "pipe_frame3");
    frames.insert(frames.end(), {"pipe_frame2", "pipe_frame1", "pipe_empty"});
    return {frames, 8, LOOP};
}

} // namespace

const std::array<Theme, THEME_COUNT>& themes() {
    // Built at the first call, so other static data may use it while being initialized. The table
    // of rows is a temporary that is gone afterwards; the themes hold their own strings.
    static const auto all = [] {
        std::array<Theme, THEME_COUNT> spelled;
        std::ranges::transform(rows(), spelled.begin(), spellOut);
        return spelled;
    }();
    return all;
}

// Expects the bare name and matches it exactly: "mario" gives 6, while "world_mario" gives
// nothing.
std::optional<std::size_t> findTheme(std::string_view name) {
    const auto* found = std::ranges::find(themes(), name, &Theme::name);
    return found == themes().end() ? std::nullopt : std::optional<std::size_t>(found - themes().begin());
}

const Theme& worldTheme(std::string_view levelName) {
    // Static, so that callers can keep the address of the result whichever way the lookup ends.
    static const Theme blank{};
    if (!levelName.starts_with(WORLD_PREFIX)) {
        return blank;
    }
    // "world_mario" is cut to "mario" and found at 6. The prefix alone leaves an empty name, which
    // no row has.
    const auto index = findTheme(levelName.substr(WORLD_PREFIX.size()));
    return index ? themes()[*index] : blank;
}

std::span<const AnimationRecord> propAnimations() {
    // The span that is returned points into this array, so it must be static. The world is part of
    // each record's name, which keeps the two "judge_goal" records apart:
    // "world_hockey_judge_goal" and "world_football_judge_goal".
    static const auto all = [] {
        // Ends on the picture it began with, so the judge is left standing when the single run is
        // over.
        const Motion signal{{"judge_stay", "judge_goal", "judge_stay"}, 8, ONCE};
        const Motion cheer{{"building", "building_goal", "building"}, 2, LOOP};
        return std::array{
            WorldNames("hockey").animation("judge_goal", signal),
            WorldNames("mario").animation("pipe_idle1", moleVisit(12, 8)),
            WorldNames("mario").animation("pipe_idle2", moleVisit(19, 7)),
            WorldNames("football").animation("judge_goal", signal),
            WorldNames("football").animation("building_goal", cheer),
        };
    }();
    return all;
}

} // namespace pelvorn
