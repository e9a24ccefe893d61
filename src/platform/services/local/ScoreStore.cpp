#include "platform/services/local/ScoreStore.h"

#include <nlohmann/json.hpp>

namespace pelvorn {

using nlohmann::json;

namespace {

void keepBest(ScoreStore::Board& board) {
    std::ranges::stable_sort(board, std::greater(), &ScoreStore::Entry::score);
    board.resize(std::min(board.size(), ScoreStore::SCORES_KEPT));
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
    all[id].push_back(entry);
    keepBest(all[id]);

    json stored = json::object();
    for (const auto& [boardId, board] : all) {
        for (const Entry& kept : board) {
            stored[boardId].push_back({{"score", jsonNumber(kept.score)}, {"time", jsonNumber(kept.time)}});
        }
    }
    file_.write(stored);
}

} // namespace pelvorn
