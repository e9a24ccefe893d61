#include "platform/services/local/ScoreStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace pelvorn {

using nlohmann::json;

namespace {

/// Leaves out each entry that a later one, at least as high, makes no one's best. A file of older versions holds every
/// score reported, each as a row of its own.
void keepBest(ScoreStore::Board& board) {
    std::ranges::sort(board, [](const ScoreStore::Entry& a, const ScoreStore::Entry& b) {
        return a.score != b.score ? a.score > b.score : a.time < b.time;
    });
    ScoreStore::Board kept;
    for (const ScoreStore::Entry& entry : board) {
        if (kept.empty() || entry.time > kept.back().time) {
            kept.push_back(entry);
        }
    }
    board = std::move(kept);
}

} // namespace

std::map<std::string, ScoreStore::Board> ScoreStore::boards() const {
    std::map<std::string, Board> all;
    const json stored = file_.read();
    for (const auto& item : stored.items()) {
        Board& board = all[item.key()];
        for (const json& entry : item.value()) {
            if (entry.is_object()) {
                board.push_back({numberIn(entry, "score", 0), numberIn(entry, "time", 0)});
            }
        }
        keepBest(board);
    }
    return all;
}

void ScoreStore::add(const std::string& id, Entry entry) {
    auto all = boards();
    Board& board = all[id];
    board.push_back(entry);
    keepBest(board);
    // Only the best of all is ever asked for once the longest span has passed.
    board.erase(std::remove_if(board.begin() + 1, board.end(),
                               [&entry](const Entry& kept) { return entry.time - kept.time > LONGEST_SPAN; }),
                board.end());

    json stored = json::object();
    for (const auto& [boardId, board] : all) {
        for (const Entry& kept : board) {
            stored[boardId].push_back({{"score", jsonNumber(kept.score)}, {"time", jsonNumber(kept.time)}});
        }
    }
    file_.write(stored);
}

} // namespace pelvorn
