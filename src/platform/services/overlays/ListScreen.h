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
    };
    /// Gets the row that was tapped, if one was.
    using OnClosed = std::function<void(std::optional<std::size_t> row)>;

    /// `emptyText` stands in for a list without rows.
    ListScreen(Stage& stage, std::string_view title, std::span<const Row> rows, std::string_view emptyText,
               OnClosed onClosed = {});

private:
    Rectangle rowBox(std::size_t index) const;
    std::optional<std::size_t> rowAt(Point point) const;
    void drawHeader(std::string_view title);
    void drawRow(std::size_t index, const Row& row);

    std::size_t rowCount_;
    Rectangle card_;
};

} // namespace pelvorn
