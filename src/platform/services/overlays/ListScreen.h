#pragma once

#include "platform/services/overlays/Overlay.h"

namespace pelvorn {

/// A titled card with a short list, for leaderboards and saved games. Any tap closes it.
class ListScreen : public Overlay {
public:
    /// Further rows are left out.
    static constexpr std::size_t MAX_ROWS = 6;

    struct Row {
        std::string badge;
        std::string name;
        std::string detail;
        std::string value;
        /// Keys of the phrasebook, for a name or a value that is one of its words.
        std::string nameWord = {};
        std::string valueWord = {};
    };
    /// Gets the row that was tapped, if one was.
    using OnClosed = std::function<void(std::optional<std::size_t> row)>;

    /// The title and `emptyWord`, which stands in for a list without rows, are keys of the phrasebook.
    ListScreen(Stage& stage, const Phrasebook& phrases, const std::string& title, std::span<const Row> rows,
               const std::string& emptyWord, OnClosed onClosed = {});

private:
    Rectangle rowBox(std::size_t index) const;
    std::optional<std::size_t> rowAt(Point point) const;
    void drawHeader(const std::string& title);
    void drawRow(std::size_t index, const Row& row);

    std::size_t rowCount_;
    Rectangle card_;
};

} // namespace pelvorn
