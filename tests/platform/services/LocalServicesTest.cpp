/*
 * Drives the local game services through their public calls, then checks the answers they raise
 * and the files they leave behind. The fixture routes game, saved-game, ad and push events into
 * one list, so a test can compare the order of answers across all four. Calls are made first;
 * stepping frames then delivers their answers, and taking the list empties it for the next check.
 * Stored data is checked by opening a second store on the same file, or prepared by writing that
 * file directly.
 */
#include "platform/services/Services.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/ScoreStore.h"
#include "platform/services/local/SnapshotStore.h"
#include "platform/stage/Stage.h"
#include "platform/storage/SafeFile.h"
#include "support/TestPlatform.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace pelvorn {
namespace {

using namespace response;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto POLICY = GameServices::ConflictPolicy::LastKnownGood;

class LocalServicesTest : public testing::Test, public TestPlatform {
protected:
    // The listeners are connected before `start`, so the sign-in answer is caught. Taking that
    // answer here lets a test begin signed in, with an empty list.
    LocalServicesTest() {
        listeners.push_back(games.onGameEvent.connect([this](const GameServicesEvent& event) {
            heard.push_back(event.responseCode);
            page = event.leaderboard;
        }));
        listeners.push_back(
            games.onSavedGamesEvent.connect([this](const auto& event) { heard.push_back(event.responseCode); }));
        listeners.push_back(
            games.onAdEvent.connect([this](const auto& event) { heard.push_back(event.responseCode); }));
        listeners.push_back(services.push().onEvent.connect([this](const PushEvent& event) {
            // A notification is heard with its text, as in "RESUMED_FROM_NOTIFICATION early";
            // types with another ending, such as TOKEN_REGISTERED, are heard alone.
            heard.push_back(event.type.ends_with("NOTIFICATION") ? event.type + ' ' + event.text : event.type);
        }));
        games.start({.savedGames = true, .connectOnStart = true, .maxAutoSignInAttempts = 1});
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_THAT(answers(), ElementsAre(ON_SIGN_IN_SUCCESS));
    }

    std::vector<std::string> answers(int frames = 1) {
        step(frames);
        return std::exchange(heard, {});
    }

    void write(const std::string& name, const std::string& data) {
        Snapshot snapshot;
        snapshot.uniqueName = name;
        snapshot.data = data;
        games.writeSnapshot(snapshot);
    }

    // The temporary stream closes at the end of the statement, so the content is written out on
    // return. A missing folder gives no file and no error.
    void putFile(const std::string& name, std::string_view content) const { std::ofstream(folder / name) << content; }

    Services& services = *platform().services();
    GameServices& games = services.gameServices();
    std::filesystem::path folder = dataDir() / "services";
    std::vector<std::string> heard;
    LeaderboardPage page;
    // Declared last and so destroyed first, while `heard` and `page`, which the listeners write
    // to, still exist.
    std::vector<Connection> listeners;
};

TEST_F(LocalServicesTest, ASnapshotTakesWritesOnlyFromTheAnswerToItsOpening) {
    const std::string name = "../no/path";
    games.openSnapshot(name, POLICY);
    // No frame has passed since the opening was requested, so its answer is still pending and this
    // write is refused.
    write(name, "too early");
    EXPECT_THAT(answers(), ElementsAre(ON_OPEN_SUCCESS, ON_WRITE_ERROR_FILE_NOT_OPEN));

    write(name, "first");
    write(name, "second");
    // Read before any frame is stepped: the data is on disk when the call returns, and just the
    // answer waits.
    EXPECT_EQ(SnapshotStore(folder / "snapshots.json").list().at(0).data, "second");
    EXPECT_THAT(answers(), ElementsAre(ON_WRITE_SUCCESS, ON_WRITE_SUCCESS));

    games.signOut();
    answers();
    write(name, "signed out");
    games.openSnapshot(name, POLICY);
    games.loadSnapshots(false);
    EXPECT_THAT(answers(), ElementsAre(ON_WRITE_ERROR_FILE_NOT_OPEN, ON_OPEN_FAILED, ON_LOAD_SAVEDGAMES_FAILED));
    EXPECT_EQ(services.snapshots().list().at(0).data, "second");
}

TEST_F(LocalServicesTest, AWriteThatDoesNotReachTheDiskIsReportedAsFailed) {
    games.openSnapshot("a", POLICY);
    answers();
    // A plain file in place of the folder makes it impossible to create anything below that path.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    write("a", "lost");
    EXPECT_THAT(answers(), ElementsAre(ON_WRITE_FAILED));
}

TEST_F(LocalServicesTest, FilesOfTheWrongShapeReadAsEmptyAndCanBeWrittenAgain) {
    // Well-formed but nested 100000 deep, which would exhaust the stack of a reader that recurses
    // without a limit.
    const std::string deep = R"({"snapshots":)" + std::string(100000, '[') + std::string(100000, ']') + '}';
    for (const std::string& content : {std::string("[1"), std::string("7"), std::string(R"({"snapshots":4})"), deep}) {
        for (const char* file : {"snapshots.json", "leaderboards.json", "tags.json"}) {
            // With no backup beside it, the broken content is the sole copy to read.
            std::filesystem::remove(folder / (std::string(file) + ".bak"));
            putFile(file, content);
        }
        EXPECT_THAT(services.snapshots().list(), IsEmpty());
        games.showAllLeaderboards();
        services.push().setTags({{"coin", 1}});
        // The board shares its name with the key in the broken files, so the report also meets a
        // number or a deep array where its rows belong.
        games.reportScore("snapshots", 3);
        EXPECT_EQ(ScoreStore(folder / "leaderboards.json").board("snapshots").size(), 1U);
    }
}

TEST_F(LocalServicesTest, ALeaderboardHoldsOneRowForThePlayerWithHisBestInTheTimeSpan) {
    using enum GameServices::TimeSpan;
    constexpr double TWO_DAYS = 2 * 24 * 3600e3;
    // The frame stepped by `answers` refreshes `page`, so the scores must be read after it. A
    // second row would fail the rank check.
    const auto best = [this](const std::string& id, GameServices::TimeSpan span) {
        games.loadTopScores(id, 100, span, GameServices::Collection::Public);
        EXPECT_THAT(answers(), ElementsAre(ON_LEADERBOARD_LOADED));
        std::vector<double> scores;
        for (const LeaderboardScore& score : page.scores) {
            EXPECT_EQ(score.rank, 1);
            scores.push_back(score.rawScore);
        }
        return scores;
    };
    games.reportScore("kills", 1234);
    games.reportScore("kills", 1234);
    games.reportScore("other", 5000);
    host().advance(TWO_DAYS);
    for (int score = 1; score <= 20; ++score) {
        games.reportScore("kills", score);
    }
    // 1234 is two days old here: inside the week, outside the day. Of the later 1 to 20, the 20
    // outdoes the rest in any span, so two rows are enough.
    EXPECT_THAT(best("kills", AllTime), ElementsAre(1234));
    EXPECT_THAT(best("kills", Weekly), ElementsAre(1234));
    EXPECT_THAT(best("kills", Daily), ElementsAre(20));
    EXPECT_THAT(best("other", Daily), IsEmpty());
    std::vector<double> stored;
    for (const ScoreStore::Entry& entry : ScoreStore(folder / "leaderboards.json").board("kills")) {
        stored.push_back(entry.score);
    }
    EXPECT_THAT(stored, ElementsAre(1234, 20)) << "the best of all, and the best since";
    // Eight more days put the 20 outside the week, and 1234 beats it for all time, so the new 5
    // takes its row.
    host().advance(4 * TWO_DAYS);
    games.reportScore("kills", 5);
    EXPECT_THAT(best("kills", AllTime), ElementsAre(1234));
    EXPECT_THAT(best("kills", Weekly), ElementsAre(5));
    EXPECT_EQ(ScoreStore(folder / "leaderboards.json").board("kills").size(), 2U) << "the 20 is no one's best now";

    // As the game stored it before: every record a row of its own.
    putFile("leaderboards.json", R"({"kills":[{"score":40,"time":3000},{"score":30,"time":2000},)"
                                 R"({"score":3,"time":1000},{"score":40,"time":2500}]})");
    // Unsorted rows with 40 twice still give one row. The clock has advanced ten days, so these
    // times fall outside the daily span.
    EXPECT_THAT(best("kills", AllTime), ElementsAre(40));
    games.reportScore("kills", 35);
    EXPECT_THAT(best("kills", AllTime), ElementsAre(40));
    EXPECT_THAT(best("kills", Daily), ElementsAre(35));
}

TEST_F(LocalServicesTest, OnlyTheLastAdRequestIsAnsweredAndItsCardTakesAllInput) {
    int presses = 0;
    Stage& stage = platform().stage();
    const auto touches = stage.onTouchBegin.connect([&](const auto&) { ++presses; });
    const auto clicks = stage.onMouseDown.connect([&](const auto&) { ++presses; });
    EXPECT_THROW(games.ads().load(), std::runtime_error);
    games.ads().setAdUnit("unit");
    services.answers().setDelay(10);
    // The dictated failure goes to the first load, which the second replaces, so it is never
    // heard. The early `show` brings no answer either.
    services.answers().dictate(ServiceCall::Ad, std::string(ON_INTERSTITIAL_FAILED_TO_LOAD));
    games.ads().load();
    games.ads().load();
    games.ads().show();
    // Nine silent frames and then one more pin the delay at exactly ten.
    EXPECT_THAT(answers(9), IsEmpty());
    EXPECT_THAT(answers(), ElementsAre(ON_INTERSTITIAL_LOADED));

    games.ads().show();
    games.ads().show();
    stage.input().pressMouse(1, 1);
    stage.input().releaseMouse();
    EXPECT_THAT(answers(5), ElementsAre(ON_INTERSTITIAL_OPEN, ON_INTERSTITIAL_CLOSED));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(LocalServicesTest, TheInboxDeliversEachWholeFileOnce) {
    // Sent before `init`, this is held back and delivered after the token.
    services.notify("early");
    services.push().init("app", "1", true);
    EXPECT_THAT(answers(), ElementsAre(TOKEN_REGISTERED, "RESUMED_FROM_NOTIFICATION early"));

    // Written in reverse to show that delivery follows the names. The hidden, oversized, linked
    // and directory entries below bring no event.
    putFile("inbox/2", "second");
    putFile("inbox/1", "\xff first");
    putFile("inbox/.draft", "unfinished");
    putFile("inbox/huge", std::string(1 << 20, 'x'));
    putFile("private", "not for the log");
    std::filesystem::create_symlink(folder / "private", folder / "inbox/link");
    std::filesystem::create_directory(folder / "inbox/folder");
    EXPECT_THAT(answers(200), ElementsAre("FOREGROUND_NOTIFICATION \xff first", "FOREGROUND_NOTIFICATION second"));

    services.push().postNotification("no JSON");
    EXPECT_THAT(answers(200), ElementsAre(POST_NOTIFICATION_FAILED));
}

TEST_F(LocalServicesTest, AnInboxWithEveryNameTakenRefusesAPost) {
    services.push().init("app", "1", true);
    EXPECT_THAT(answers(), ElementsAre(TOKEN_REGISTERED));
    // Empty, as if their senders were still writing them, so that they stay.
    for (int number = 1; number <= NUMBERED_NAMES; ++number) {
        putFile(fmt::format("inbox/posted-{:04}.json", number), "");
    }
    // This text is valid JSON, so the refusal comes from the taken names. Hearing nothing else in
    // 200 frames also shows that empty files are not delivered.
    services.push().postNotification(R"({"contents":{"en":"hello"}})");
    EXPECT_THAT(answers(200), ElementsAre(POST_NOTIFICATION_FAILED));
}

} // namespace
} // namespace pelvorn
