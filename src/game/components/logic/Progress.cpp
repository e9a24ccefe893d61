#include "game/components/logic/Progress.h"

#include "game/Themes.h"
#include "game/components/logic/DebugText.h"
#include "game/components/logic/Offers.h"
#include "game/components/logic/Score.h"
#include "game/components/logic/WorldList.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

namespace pelvorn {

namespace {

constexpr const char* SAVED = "saved";
constexpr const char* LANG = "lang";
constexpr const char* OPEN_WORLDS = "levelOpenNameArr";
constexpr const char* LAST_PIG = "bonusCoinTimeCount";
constexpr const char* LAST_RATE_US = "rateusTimeCount";
constexpr const char* RATE_US_ENABLED = "rateusEnabled";
constexpr const char* KILL_RECORD = "killRecord";
constexpr const char* COIN = "coin";

bool isSaved(const SaveRecord& record) {
    return record.boolean(SAVED).value_or(false);
}

/// A number, or a text that spells out one; what is no number at all counts as absent.
std::optional<double> numberAt(const SaveRecord& record, const char* key) {
    if (const auto number = record.number(key)) {
        return number;
    }
    const auto text = record.text(key);
    const auto spelled = text ? parseNumber(*text) : std::nullopt;
    return spelled && std::isfinite(*spelled) ? spelled : std::nullopt;
}

/// A text, or a number written out.
std::optional<std::string> textAt(const SaveRecord& record, const char* key) {
    if (auto text = record.text(key)) {
        return text;
    }
    const auto number = record.number(key);
    return number ? std::optional(formatNumber(*number)) : std::nullopt;
}

std::uint32_t countAt(const SaveRecord& record, const char* key) {
    return toInt<std::uint32_t>(numberAt(record, key).value_or(0));
}

/// A time after the launch was saved while the clock ran ahead. It counts as the launch, so that the wait starts again
/// and lasts no longer than it should.
double notAfter(double launch, double time) {
    return time > launch ? launch : time;
}

std::string joinTitles(const std::vector<std::string>& titles) {
    return fmt::format("{}", fmt::join(titles, ","));
}

/// The empty text gives one empty title, which names no world. A world that comes again, under any of its names, is
/// left out.
std::vector<std::string> splitTitlesOncePerWorld(const std::string& text) {
    std::vector<std::string> titles;
    std::unordered_set<std::string> worlds;
    const auto add = [&](std::string title) {
        if (worlds.insert(titleOfOpenedEntry(title)).second) {
            titles.push_back(std::move(title));
        }
    };
    std::string title;
    for (const char letter : text) {
        if (letter == ',') {
            add(std::exchange(title, {}));
        } else {
            title += letter;
        }
    }
    add(std::move(title));
    return titles;
}

/// None for a record that was never saved.
std::vector<std::string> openedWorldsOf(const SaveRecord& record) {
    const auto titles = isSaved(record) ? textAt(record, OPEN_WORLDS) : std::nullopt;
    return titles ? splitTitlesOncePerWorld(*titles) : std::vector<std::string>();
}

} // namespace

bool Progress::hasOpened(std::string_view title) const {
    return std::ranges::any_of(levelOpenNameArr,
                               [&](const std::string& entry) { return titleOfOpenedEntry(entry) == title; });
}

void Progress::saveGame() {
    trace("###SAVE_GAME");
    haveSave = true;
    write(localSave.data, true);
    write(saveData, true);
    if (localSave.flush()) {
        stored_ = liveRecord();
    }
    logProgress();
}

void Progress::loadGame() {
    trace("###LOAD_GAME");
    const bool mirrorWins = !localSaveEnabled && mirrorIsWorthMore();
    const SaveRecord& chosen = mirrorWins ? saveData : localSave.data;
    const SaveRecord& other = mirrorWins ? localSave.data : saveData;
    const std::uint32_t bestRecord =
        std::max({score_.killRecord, recordOf(localSave.data), localSaveEnabled ? 0 : recordOf(saveData)});
    const auto otherWorlds = localSaveEnabled ? std::vector<std::string>() : openedWorldsOf(other);
    if (isSaved(chosen)) {
        haveSave = true;
        read(chosen);
    }
    // The worth leaves the record and the worlds out, so that a copy that loses takes neither with it.
    score_.killRecord = bestRecord;
    keepOpened(otherWorlds);
    write(localSave.data, haveSave);
    write(saveData, haveSave);
    if (!stored_) {
        stored_ = liveRecord();
    }
    logProgress();
    trace("killRecord: {}", score_.killRecord);
    trace("coin: {}", score_.coin);
}

bool Progress::loadCloudCopy(std::string_view json) {
    const auto copy = SaveRecord::fromJson(json);
    if (!copy) {
        return false;
    }
    // What was earned since the last save has a say, even on a first launch that has saved nothing yet.
    write(localSave.data, haveSave || hasUnsavedProgress());
    saveData = *copy;
    loadGame();
    return true;
}

double Progress::getSaveDataValue(const SaveRecord& data) {
    if (!isSaved(data)) {
        return 0;
    }
    double worth = countAt(data, COIN);
    for (const std::string& entry : splitTitlesOncePerWorld(textAt(data, OPEN_WORLDS).value_or(""))) {
        worth += worlds_.worldCost(titleOfOpenedEntry(entry));
    }
    debug_.debugPrint(fmt::format("saveData coin + worlds = : {}", worth));
    return worth;
}

void Progress::wipeProgress() {
    localSave.clear();
    saveData.set(SAVED, false);
    haveSave = false;
    score_.coin = 0;
    stored_ = liveRecord(); // Or leaving the game would save what was just wiped.
}

bool Progress::mirrorIsWorthMore() {
    const double localWorth = getSaveDataValue(localSave.data);
    const double mirrorWorth = getSaveDataValue(saveData);
    return mirrorWorth > localWorth || (mirrorWorth == localWorth && !isSaved(localSave.data));
}

void Progress::keepOpened(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        if (const std::string title = titleOfOpenedEntry(entry); findTheme(title) && !hasOpened(title)) {
            levelOpenNameArr.push_back(entry);
        }
    }
}

std::uint32_t Progress::recordOf(const SaveRecord& record) {
    return isSaved(record) ? countAt(record, KILL_RECORD) : 0;
}

bool Progress::hasUnsavedProgress() const {
    return stored_ && *stored_ != liveRecord();
}

void Progress::write(SaveRecord& record, bool saved) const {
    record.set(SAVED, saved);
    record.set(LANG, lang);
    record.set(OPEN_WORLDS, joinTitles(levelOpenNameArr));
    record.set(LAST_PIG, offers_.bonusCoinTimeCount);
    record.set(LAST_RATE_US, offers_.rateusTimeCount);
    record.set(RATE_US_ENABLED, offers_.rateusEnabled);
    record.set(KILL_RECORD, score_.killRecord);
    record.set(COIN, score_.coin);
}

void Progress::read(const SaveRecord& record) {
    if (const auto code = textAt(record, LANG); code && !code->empty()) {
        lang = shownLanguage(*code);
    }
    offers_.bonusCoinTimeCount = notAfter(offers_.date, numberAt(record, LAST_PIG).value_or(0));
    offers_.rateusTimeCount = notAfter(offers_.date, numberAt(record, LAST_RATE_US).value_or(offers_.date));
    offers_.rateusEnabled = toInt(numberAt(record, RATE_US_ENABLED).value_or(1));
    score_.killRecord = countAt(record, KILL_RECORD);
    score_.coin = countAt(record, COIN);
    if (const auto titles = textAt(record, OPEN_WORLDS)) {
        levelOpenNameArr = splitTitlesOncePerWorld(*titles);
    }
}

SaveRecord Progress::liveRecord() const {
    SaveRecord record;
    write(record, true);
    return record;
}

void Progress::logProgress() const {
    trace("lang: {}", lang);
    trace("levelOpenNameArr: {}", joinTitles(levelOpenNameArr));
}

} // namespace pelvorn
