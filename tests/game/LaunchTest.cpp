/*
 * Takes the launched game through start-up, saving, the loading screen, music and URL mode, and
 * checks what reaches the screen, the disk and the debug log. A save that a test prepares has to
 * be in the data folder before finishStartUp(), which reads it on the way. The last test measures
 * StageMetrics alone, without a game.
 */
#include "Tarnix/fileManager/FileManager.h"
#include "game/LaunchedGame.h"
#include "game/components/PlayerComponent.h"
#include "game/scripts/game_init.h"
#include "platform/Assets.h"
#include "platform/services/Services.h"
#include "platform/services/overlays/Phrasebook.h"
#include "platform/stage/Bitmap.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"
#include "platform/storage/ReadFile.h"

#include <fmt/format.h>

#include <fstream>

#include <gmock/gmock.h>

namespace pelvorn {

using testing::HasSubstr;

TEST_F(LaunchedGame, TheServicesScreensSpeakThePlayersLanguage) {
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // start-up reads it.
    std::ofstream(dataDir() / "PELVORN_SAVE000.json") << R"({"saved":true,"lang":"de"})";
    finishStartUp();
    EXPECT_EQ(platform().services()->phrases().language(), "de");

    platform().services()->gameServices().showLeaderboard("kills");
    const auto shown = shownShapes(platform().stage());
    for (const char* word : {"leaderboard", "no_scores_record", "close"}) {
        const auto german = platform().assets().picture(fmt::format("service_de_{}", word));
        ASSERT_TRUE(german) << word;
        EXPECT_THAT(shown, testing::Contains(shapeOf(*german))) << word;
        // If both languages had the same picture, the check above would prove nothing.
        EXPECT_NE(shapeOf(*german), shapeOf(*platform().assets().picture(fmt::format("service_en_{}", word))));
    }
}

TEST_F(LaunchedGame, ASaveThatCannotBeWrittenIsShownOnceUntilOneIsWritten) {
    const std::filesystem::path save = dataDir() / "PELVORN_SAVE000.json";
    const std::string old = R"({"coin":40,"lang":"ja","saved":true})";
    std::ofstream(save) << old;
    finishStartUp();
    const auto notice = shapeOf(*platform().assets().picture("service_ja_save_failed"));
    const auto shown = [&] { return std::ranges::count(shownShapes(platform().stage()), notice); };
    // The draft that each save writes first cannot be made where a folder stands.
    const auto spoil = [&](bool spoilt) {
        spoilt ? std::filesystem::create_directory(save.string() + ".tmp")
               : std::filesystem::remove(save.string() + ".tmp");
    };
    const auto saveAndLook = [&] {
        // The coin goes up even when the save fails: 41 and 42 never reach the disk, and 43 is the
        // first to be written.
        logic().coin += 1;
        logic().saveGame();
        step();
        return shown();
    };

    spoil(true);
    EXPECT_EQ(saveAndLook(), 1);
    step(2 * 60);
    EXPECT_EQ(shown(), 0) << "it goes after a moment";
    EXPECT_EQ(saveAndLook(), 0) << "once while saves keep failing";
    // It is the draft that fails, so the old save keeps its text.
    EXPECT_EQ(std::string(asText(readFile(save).value())), old);
    EXPECT_THAT(warnings, testing::Each(HasSubstr("cannot write")));
    // Both failed saves leave a warning, though only the first showed the notice.
    EXPECT_EQ(warnings.size(), 2);

    spoil(false);
    EXPECT_EQ(saveAndLook(), 0);
    EXPECT_THAT(std::string(asText(readFile(save).value())), HasSubstr(R"("coin":43)"));
    spoil(true);
    EXPECT_EQ(saveAndLook(), 1) << "again after a save that was written";
}

TEST_F(LaunchedGame, TheLoadingAnimationTurnsInFiftyFrames) {
    step(2);
    GameEngine::instance->cmd_pause();
    document.hideLoading();
    document.showLoading();
    std::vector<int> changes;
    for (int frame = 1; frame <= 50; ++frame) {
        const int shown = document.loading_currentFrame;
        step();
        if (document.loading_currentFrame != shown) {
            changes.push_back(frame);
        }
    }
    // Eight changes in 50 frames are 6.25 frames apart, and each falls on the next whole frame:
    // 6.25 gives 7, 12.5 gives 13, and 25 stays 25.
    EXPECT_THAT(changes, testing::ElementsAre(7, 13, 19, 25, 32, 38, 44, 50));
}

TEST_F(LaunchedGame, ClosingBeforeTheGameExistsExitsAtOnce) {
    // No frame has run yet, so there is no engine, and the later steps must not create one.
    platform().stage().onClose.emit();
    EXPECT_EQ(platform().exitCode(), 0);
    step(3);
    EXPECT_EQ(GameEngine::instance, nullptr);
}

TEST_F(LaunchedGame, TheDebugOverlayFollowsTheLast64KB) {
    step(2);
    logic().gameObject->destroy();
    auto& restarted = GameObject::create("logic").addComponent<LogicComponent>();
    // Set between creation and start(), so that start() runs with the overlay on.
    restarted.debug_tf_enabled = true;
    restarted.start();
    finishStartUp();
    EXPECT_THAT(restarted.debug_tf->text(), testing::StartsWith("build 201807021604 v. "));
    EXPECT_THAT(restarted.debug_tf->text(), HasSubstr("###end process poolInit: "));

    restarted.debugPrint(std::string(100'000, 'x'));
    restarted.debugPrint("last");
    // The front is cut: 65,531 of the x's remain, and the line break and "last" take the other 5
    // of the 65,536 characters.
    EXPECT_EQ(restarted.debug_tf_str_desired.size(), 64U * 1024);
    EXPECT_THAT(restarted.debug_tf_str_desired, testing::EndsWith("x\nlast"));
}

TEST_F(LaunchedGame, UrlModeFetchesTheArchiveAndTheScripts) {
    const auto folder = platform().settings().dataDir;
    std::filesystem::create_directories(folder / "assets/scripts");
    std::filesystem::create_directories(folder / "game");
    std::ofstream(folder / "assets/assets.pak") << asText(platform().assets().bytes("assets_pak"));
    std::ofstream(folder / "assets/scripts/init.lua") << "gameLogic:addLevel('world_air', 0)";
    std::ofstream(folder / "assets/scripts/world_air.lua") << "gameLogic.coin = 5";
    const auto workingFolder = std::filesystem::current_path();
    // The working folder belongs to the whole process, so the test puts it back at its end.
    std::filesystem::current_path(folder / "game");

    step(2);
    logic().gameObject->destroy();
    const game_init script(*GameEngine::instance, /* urlMode */ true);
    // The constructor leaves no logic object behind; it appears during the steps that follow.
    EXPECT_EQ(GameEngine::instance->getObjectByName("logic"), nullptr);
    finishStartUp();
    logic().level_load("world_air");
    // The player stays dead until the level's script has arrived and run, one step later.
    EXPECT_TRUE(logic().playerComponentCache->isDead);
    step();
    EXPECT_EQ(logic().coin, 5U);
    EXPECT_FALSE(logic().playerComponentCache->isDead);
    std::filesystem::current_path(workingFolder);
}

TEST_F(LaunchedGame, EveryCycleOfMusicOpensWithTheTheme) {
    step(300);
    std::string cycles;
    for (int track = 0; track < 30; ++track) {
        cycles += logic().musicAS.clip->name().back();
        logic().musicAS.callback_soundComplete();
    }
    // A cycle is three tracks, 3 first and then 1 and 2 in either order. Thirty tracks make ten
    // cycles, and both orders have to turn up among them.
    EXPECT_THAT(cycles, testing::MatchesRegex("(312|321)+"));
    EXPECT_THAT(cycles, testing::AllOf(HasSubstr("312"), HasSubstr("321")));
}

TEST(StageMetrics, FollowTheStageAndItsDensity) {
    StageMetrics metrics;
    metrics.measureStage(1920, 1080, 400);
    // The centre fits the smaller of two values: height less density, 1080 - 400 = 680, and 0.67
    // of the height, 768 * 0.67 = 514.56. The scale fits the tighter side of an 800 by 480 design:
    // 1080 / 480 = 2.25 and 1024 / 800 = 1.28.
    EXPECT_EQ(metrics.stageControlsCenterY, 680);
    EXPECT_EQ(metrics.designScale(), 2.25);
    metrics.measureStage(1024, 768, 72);
    EXPECT_DOUBLE_EQ(metrics.stageControlsCenterY, 514.56);
    EXPECT_EQ(metrics.designScale(), 1.28);
}

} // namespace pelvorn
