/*
 * Answers sign-in, leaderboard and saved-game calls from two local files and the state of one
 * player. A request works out its result and queues an event; the sign-in flag changes only when
 * the queued answer runs, so calls made before that still see the old state. Saved games need both
 * the sign-in and the setting given to `start`, and a snapshot must be opened before it is
 * written. The list screens share one `screen_`, so a new one replaces the last.
 */
#include "platform/services/local/LocalGameServices.h"

#include "platform/Numbers.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace pelvorn {

using namespace response;

namespace {

constexpr const char* LEADERBOARD_NAME = "Leaderboard";
constexpr const char* PLAYER_NAME = "You";

Player localPlayer() {
    return {"local", PLAYER_NAME, "", ""};
}

double millisecondsOf(GameServices::TimeSpan span) {
    switch (span) {
    case GameServices::TimeSpan::Daily:
        return ScoreStore::MILLISECONDS_PER_DAY;
    case GameServices::TimeSpan::Weekly:
        return ScoreStore::LONGEST_SPAN;
    case GameServices::TimeSpan::AllTime:
        break;
    }
    // No age exceeds infinity, so every entry passes the comparison in `bestWithin`.
    return std::numeric_limits<double>::infinity();
}

/// The local date, as in "2025-01-05", which reads the same in every language; empty for a time that is unknown.
std::string dateOf(double epochMilliseconds) {
    // 1736035200000 ms become 1736035200 s, which is 2025-01-05 in UTC. Zero and negative times
    // count as unknown.
    const auto seconds = toInt<std::time_t>(epochMilliseconds / 1000);
    std::tm date{};
    if (seconds <= 0 || !localtime_r(&seconds, &date)) {
        return {};
    }
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d", &date)};
}

} // namespace

// `folder_` is declared before the stores, so it is already set when their paths are built from
// it.
LocalGameServices::LocalGameServices(Platform& platform, const Phrasebook& phrases, AnswerQueue& answers,
                                     std::filesystem::path folder)
    : platform_(platform), phrases_(phrases), answers_(answers), folder_(std::move(folder)),
      scores_(folder_ / "leaderboards.json"), snapshots_(folder_ / "snapshots.json"),
      ads_(platform.stage(), phrases, answers, onAdEvent) {}

void LocalGameServices::start(const StartSettings& settings) {
    // This comes first: when it throws, `started_` stays false and a sign-in is answered with a
    // failure.
    std::filesystem::create_directories(folder_);
    started_ = true;
    savedGamesEnabled_ = settings.savedGames;
    if (settings.connectOnStart && settings.maxAutoSignInAttempts > 0) {
        signIn();
    }
}

void LocalGameServices::signIn() {
    // The code is settled here, but `signedIn_` changes only in the queued answer. With `NEVER`
    // nothing is queued and the state stays as it was.
    const auto code = answers_.codeFor(ServiceCall::SignIn, started_ ? ON_SIGN_IN_SUCCESS : ON_SIGN_IN_FAIL);
    if (code != AnswerQueue::NEVER) {
        answer(GameServicesEvent{code});
    }
}

void LocalGameServices::signOut() {
    // The open snapshots are closed when this answer runs, not at the call.
    answer(GameServicesEvent{std::string(ON_SIGN_OUT_SUCCESS)});
}

Player LocalGameServices::activePlayer() const {
    return signedIn_ ? localPlayer() : Player();
}

void LocalGameServices::loadPlayerStats() {
    GameServicesEvent event{std::string(ON_PLAYERSTATS_LOADED)};
    // Only full minutes count: 150,000 ms give 2.
    event.playerStats = {{"Session minutes", std::floor(platform_.host().milliseconds() / 60'000)},
                         {"Leaderboards entered", scores_.boards().size()},
                         {"Saved games", snapshots_.list().size()}};
    answer(std::move(event));
}

void LocalGameServices::showAllLeaderboards() {
    std::vector<ListScreen::Row> rows;
    // The map is ordered by id, and the front of each board is the best of all time.
    for (const auto& [id, board] : scores_.boards()) {
        if (!board.empty()) {
            rows.push_back({"1", id, dateOf(board.front().time), formatNumber(board.front().score)});
        }
    }
    screen_.emplace(platform_.stage(), phrases_, "leaderboards", rows, "no_scores");
}

void LocalGameServices::showLeaderboard(const std::string& id) {
    std::vector<ListScreen::Row> rows;
    if (const auto board = scores_.board(id); !board.empty()) {
        rows.push_back({"1", PLAYER_NAME, dateOf(board.front().time), formatNumber(board.front().score), "you"});
    }
    screen_.emplace(platform_.stage(), phrases_, "leaderboard", rows, "no_scores_record");
}

void LocalGameServices::loadPlayerScore(const std::string& id, TimeSpan span, Collection /*collection*/) {
    GameServicesEvent event{std::string(signedIn_ ? ON_PLAYER_SCORE_UNKNOWN : ON_PLAYER_SCORE_LOAD_FAILED)};
    // A signed-in player without an entry in the span gets the unknown code, which is not a
    // failure. Signed out, the failure code stands even if a score is stored.
    if (const auto scores = bestWithin(id, span); signedIn_ && !scores.empty()) {
        event.responseCode = ON_PLAYER_SCORE_LOADED;
        event.score = scores.front();
    }
    answer(std::move(event));
}

void LocalGameServices::loadTopScores(const std::string& id, int count, TimeSpan span, Collection /*collection*/) {
    GameServicesEvent event{std::string(signedIn_ ? ON_LEADERBOARD_LOADED : ON_LEADERBOARD_LOADING_FAILED)};
    if (signedIn_) {
        auto scores = bestWithin(id, span);
        // The count is held between 0 and the entries there are: -3 gives 0, and 25 gives 1 when
        // there is one score. A negative number passed to `resize` would turn into a huge size.
        scores.resize(std::clamp(count, 0, static_cast<int>(scores.size())));
        event.leaderboard = {LEADERBOARD_NAME, "", id, std::move(scores)};
    }
    answer(std::move(event));
}

void LocalGameServices::loadPlayerCenteredScores(const std::string& id, int count, TimeSpan span,
                                                 Collection collection) {
    // The only player holds the first place, so the entries around it are the top ones.
    loadTopScores(id, count, span, collection);
}

void LocalGameServices::reportScore(const std::string& id, double score) {
    // NaN and the infinities are dropped without an event. The fraction is cut towards zero, so
    // 12.9 is stored as 12 and -12.9 as -12.
    if (std::isfinite(score)) {
        scores_.add(id, {std::trunc(score), now()});
    }
}

void LocalGameServices::loadSnapshots(bool /*forceReload*/) {
    // Whether snapshots can be used is judged at the call, not when the answer runs.
    SavedGamesEvent event{answers_.codeFor(ServiceCall::List,
                                           canUseSnapshots() ? ON_LOAD_SAVEDGAMES_SUCCESS : ON_LOAD_SAVEDGAMES_FAILED)};
    if (event.responseCode == ON_LOAD_SAVEDGAMES_SUCCESS) {
        event.list = snapshots_.list();
    }
    answer(std::move(event));
}

void LocalGameServices::openSnapshot(const std::string& uniqueName, ConflictPolicy /*policy*/) {
    const auto code = answers_.codeFor(ServiceCall::Open, ON_OPEN_SUCCESS);
    // Any other code ends the request without opening or creating a snapshot; the overload of
    // `answer` for saved games drops `NEVER`.
    if (code != ON_OPEN_SUCCESS) {
        answer(SavedGamesEvent{code});
        return;
    }
    // It opens only with the answer: an earlier write would replace a text that the game has not yet seen.
    answers_.answer([this, uniqueName] { onSavedGamesEvent.emit(open(uniqueName)); });
}

void LocalGameServices::writeSnapshot(const Snapshot& snapshot) {
    SavedGamesEvent event{answers_.codeFor(ServiceCall::Write, ON_WRITE_SUCCESS)};
    if (event.responseCode == ON_WRITE_SUCCESS) {
        event.responseCode = write(snapshot);
    } else if (event.responseCode == AnswerQueue::NEVER) {
        // The snapshot is still stored when no answer will come; only the result is lost to the
        // caller.
        write(snapshot);
    }
    answer(std::move(event));
}

void LocalGameServices::showSavedGames() {
    auto snapshots = snapshots_.list();
    // One row is held back for the "new save" entry added after the loop.
    snapshots.resize(std::min(snapshots.size(), ListScreen::MAX_ROWS - 1));
    std::vector<ListScreen::Row> rows;
    rows.reserve(snapshots.size() + 1);
    for (const Snapshot& snapshot : snapshots) {
        rows.push_back({std::to_string(rows.size() + 1), snapshot.uniqueName, dateOf(snapshot.lastModifiedTimestamp),
                        "", "", "load"});
    }
    rows.push_back({"+", "", "", "", "new_save"});

    // The callback keeps its own copy of the snapshots, so a row still means what was shown if the
    // store changes meanwhile. With three snapshots, row 1 loads the second, row 3 asks for a new
    // game, and no row is a cancel.
    screen_.emplace(platform_.stage(), phrases_, "saved_games", rows, "",
                    [this, snapshots](std::optional<std::size_t> row) {
                        SavedGamesEvent event{std::string(row ? ON_UI_CREATE_GAME : ON_UI_CANCEL)};
                        if (row && *row < snapshots.size()) {
                            event.responseCode = ON_UI_LOAD_GAME;
                            event.snapshot = snapshots[*row];
                        }
                        answers_.report([this, event] { onSavedGamesEvent.emit(event); });
                    });
}

void LocalGameServices::deleteSnapshot(const std::string& uniqueName) {
    // Success sends no event. Failure covers a player who is signed out, an unknown name and a
    // file that could not be written. A removed name is no longer open, so it must be opened again
    // before a write.
    if (canUseSnapshots() && snapshots_.remove(uniqueName)) {
        openSnapshots_.erase(uniqueName);
    } else {
        answer(SavedGamesEvent{std::string(ON_DELETE_FAILED)});
    }
}

double LocalGameServices::now() const {
    return std::floor(platform_.host().epochMilliseconds());
}

std::vector<LeaderboardScore> LocalGameServices::bestWithin(const std::string& id, TimeSpan span) const {
    const auto board = scores_.board(id);
    // Entries run from the highest and oldest to the lowest and latest, so the first one young
    // enough is the best in the span. With 900 from ten days ago, 700 from three days ago and 400
    // from an hour ago, daily gives 400, weekly 700 and all time 900.
    const auto best =
        std::ranges::find_if(board, [&](const auto& entry) { return now() - entry.time <= millisecondsOf(span); });
    if (best == board.end()) {
        return {};
    }
    return {{"#1", formatNumber(best->score), 1, best->score, localPlayer()}};
}

SavedGamesEvent LocalGameServices::open(const std::string& uniqueName) {
    if (canUseSnapshots()) {
        const auto stored = snapshots_.find(uniqueName);
        const Snapshot fresh{uniqueName, "", now(), Snapshot::UNKNOWN, Snapshot::UNKNOWN, ""};
        // A missing snapshot is created empty and stored at once; an existing one is not touched.
        // The name counts as open only when one of the two holds.
        if (stored || snapshots_.put(fresh)) {
            openSnapshots_.insert(uniqueName);
            return {.responseCode = std::string(ON_OPEN_SUCCESS), .snapshot = stored.value_or(fresh)};
        }
    }
    return {std::string(ON_OPEN_FAILED)};
}

std::string_view LocalGameServices::write(Snapshot snapshot) {
    if (!openSnapshots_.contains(snapshot.uniqueName)) {
        return ON_WRITE_ERROR_FILE_NOT_OPEN;
    }
    // The caller's time is overwritten, which is why the snapshot is taken by value.
    snapshot.lastModifiedTimestamp = now();
    return snapshots_.put(snapshot) ? ON_WRITE_SUCCESS : ON_WRITE_FAILED;
}

void LocalGameServices::answer(GameServicesEvent event) {
    answers_.answer([this, event = std::move(event)] {
        // The state changes before the event goes out, so a listener that calls back in already
        // sees the new one.
        if (event.responseCode == ON_SIGN_IN_SUCCESS) {
            signedIn_ = true;
        } else if (event.responseCode == ON_SIGN_IN_FAIL || event.responseCode == ON_SIGN_OUT_SUCCESS) {
            signedIn_ = false;
            openSnapshots_.clear();
        }
        onGameEvent.emit(event);
    });
}

void LocalGameServices::answer(SavedGamesEvent event) {
    // `NEVER` is filtered here for saved games; the overload for game events has no such check, so
    // `signIn` makes its own.
    if (event.responseCode != AnswerQueue::NEVER) {
        answers_.answer([this, event = std::move(event)] { onSavedGamesEvent.emit(event); });
    }
}

} // namespace pelvorn
