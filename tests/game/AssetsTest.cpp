/*
 * Checks the pictures and sounds built into the game against the names its own tables use. Each
 * test launches the whole game, waits for start-up, then looks textures up by id in the Gpu and
 * examines them. A name that leads to nothing, a fully transparent picture or an empty sound
 * fails.
 */
#include "platform/Assets.h"
#include "game/LaunchedGame.h"
#include "platform/stage/PixelBuffer.h"

#include <fmt/core.h>

namespace pelvorn {

class BuiltAssets : public LaunchedGame {
protected:
    // A picture passes at its first pixel that is not fully transparent. The ASSERT leaves only
    // this helper, so the caller goes on to its next id.
    void expectPicture(const std::string& id) {
        const Texture* texture = platform().gpu().findTexture(id);
        ASSERT_NE(texture, nullptr) << id;
        bool showsSomething = false;
        for (int i = 0; i < texture->width * texture->height && !showsSomething; ++i) {
            // i runs row by row through the texture's own rectangle, which is then shifted to its
            // place in the atlas: at width 96, i = 100 is column 4 of row 1.
            const int x = texture->x + i % texture->width, y = texture->y + i / texture->width;
            showsSomething = texture->atlas->picture->pixel(x, y) >> 24 != 0;
        }
        EXPECT_TRUE(showsSomething) << id;
    }

    static int alphaAt(const Texture& texture, int x, int y) {
        return static_cast<int>(texture.atlas->picture->pixel(texture.x + x, texture.y + y) >> 24);
    }

    void expectFrames(const AnimationRecord& animation) {
        for (const std::string& id : animation.frames) {
            // An empty id is a frame without a picture and is passed over.
            if (!id.empty()) {
                expectPicture(id);
            }
        }
    }

    void expectSound(const std::string& name) {
        const Sound sound = platform().assets().sound(name);
        EXPECT_TRUE(sound && sound->length() > 0) << name;
    }
};

TEST_F(BuiltAssets, EveryNameInTheGamesTablesIsBuiltAndNotEmpty) {
    finishStartUp();
    for (const Theme& theme : themes()) {
        logic().checkAsset(atlasPath("world_" + theme.name + "_atlas"));
        // Structured bindings must name every member, so a new animation in the record stops the
        // build here until it is named too.
        const auto& [idle, runR, runL, fireR, fireL, fall, flash] = theme.hero;
        const auto& [run, death, pigRun, hit] = theme.enemy;
        for (const auto& animation : {idle, runR, runL, fireR, fireL, fall, flash, run, death, pigRun, hit}) {
            expectFrames(animation);
        }
        for (const auto& id :
             {theme.bullet, theme.coin, theme.red.under, theme.red.over, theme.blue.under, theme.blue.over,
              "gui_atlas_shop_hero_" + theme.name, "gui_atlas_shop_level_" + theme.name}) {
            expectPicture(id);
        }
        const auto& [start, shoot1, shoot2, heroDie, enemyDie, background, heroLoop, enemyLoop] = theme.sounds;
        for (const auto& name : {start, shoot1, shoot2, heroDie, enemyDie, background, heroLoop, enemyLoop}) {
            if (!name.empty()) {
                expectSound(name);
            }
        }
    }
    for (const AnimationRecord& animation : propAnimations()) {
        expectFrames(animation);
    }
    for (const std::string_view code : lang_names) {
        logic().checkAsset(atlasPath(fmt::format("txt_{}_atlas", code)));
        expectPicture(fmt::format("gui_atlas_lang_{}", code));
        for (const char* text : {"rateus", "problems", "adstime"}) {
            expectPicture(fmt::format("txt_{}_atlas_{}", code, text));
        }
    }
    for (const Sound& sound : {logic().bonusAS.clip, logic().recordAS.clip, logic().musicAS_arr.at(0),
                               logic().musicAS_arr.at(1), logic().musicAS_arr.at(2)}) {
        EXPECT_NE(sound, nullptr);
    }
    // The worlds and languages have all been asked for by now, so adding one with its own atlas
    // changes this count.
    EXPECT_EQ(platform().gpu().atlases().size(), 28U);
    EXPECT_EQ(traced("refused"), 0);
}

TEST_F(BuiltAssets, PortraitsAndCardsShowTheirArtPixelsCrisp) {
    finishStartUp();
    for (const Theme& theme : themes()) {
        for (const auto& id : {"gui_atlas_shop_hero_" + theme.name, "gui_atlas_shop_level_" + theme.name}) {
            const Texture* texture = platform().gpu().findTexture(id);
            ASSERT_NE(texture, nullptr) << id;
            EXPECT_EQ(texture->filtering, Filtering::Nearest) << id;
        }
    }
}

// The arrows stand over the outer lanes, so the hero in them must show through their faces: the rim is solid, the
// face between the arrow's arms nearly clear.
TEST_F(BuiltAssets, TheArrowsFacesLetTheHeroShowThroughInsideASolidRim) {
    finishStartUp();
    // Offsets from the centre of the face: the diagonal points are (31, 28), (65, 28), (31, 62)
    // and (65, 62), the rim points (48, 7) and (10, 45). They suit a button 96 wide, which is why
    // the width is asserted first.
    constexpr int CENTRE_X = 48, CENTRE_Y = 45, DIAGONAL = 17, RIM = 38;
    // Alpha out of 255, so about a quarter.
    constexpr int CLEAR_ENOUGH = 64;
    for (const char* id : {"gui_atlas_btn_up", "gui_atlas_btn_down"}) {
        const Texture& button = *platform().gpu().findTexture(id);
        ASSERT_EQ(button.width, 96) << id;
        for (const int dx : {-DIAGONAL, DIAGONAL}) {
            for (const int dy : {-DIAGONAL, DIAGONAL}) {
                EXPECT_LT(alphaAt(button, CENTRE_X + dx, CENTRE_Y + dy), CLEAR_ENOUGH) << id << " " << dx << dy;
            }
        }
        EXPECT_EQ(alphaAt(button, CENTRE_X, CENTRE_Y - RIM), 255) << id;
        EXPECT_EQ(alphaAt(button, CENTRE_X - RIM, CENTRE_Y), 255) << id;
    }
}

} // namespace pelvorn
