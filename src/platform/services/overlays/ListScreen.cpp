/*
 * Lays out and paints a titled card in its constructor, then answers the tap that closes it with
 * the row it hit, if any. The capped row count sets the card's height, the card sets where
 * `rowBox` puts each row, and both the drawing and the hit test in `rowAt` go through `rowBox`, so
 * what is seen and what is tapped agree. `rowCount_` has to be initialised before `card_`, which
 * is computed from it.
 */
#include "platform/services/overlays/ListScreen.h"

#include <algorithm>

namespace pelvorn {

using namespace overlay_color;

namespace {

constexpr double CARD_WIDTH = 560;
constexpr double CARD_RADIUS = 22;
constexpr double HEADER_HEIGHT = 68;
constexpr double MARGIN = 20;
constexpr double ROW_PITCH = 50;
constexpr double ROW_HEIGHT = 44;
constexpr double FOOTER_HEIGHT = 34;
/// A shorter list still gets the room of this many rows.
constexpr std::size_t MIN_ROWS = 3;
constexpr double DIMMING = 0.72;

// Centred on the stage: six rows make 68 + 20 + 300 + 34 = 422 points, which even with the plate's
// edge stays within the 480 that fit. Three rows or fewer make 272.
Rectangle cardFor(std::size_t rowCount) {
    const double listHeight = ROW_PITCH * static_cast<double>(std::max(rowCount, MIN_ROWS));
    const double height = HEADER_HEIGHT + MARGIN + listHeight + FOOTER_HEIGHT;
    return {-CARD_WIDTH / 2, -height / 2, CARD_WIDTH, height};
}

} // namespace

ListScreen::ListScreen(Stage& stage, const Phrasebook& phrases, const std::string& title, std::span<const Row> rows,
                       const std::string& emptyWord, OnClosed onClosed)
    : Overlay(stage, phrases), rowCount_(std::min(rows.size(), MAX_ROWS)), card_(cardFor(rowCount_)) {
    // Must come before the other drawing, since it paints the dimming, which would otherwise lie
    // over the card. The wrapper is what allows an empty `onClosed`: the overlay calls its handler
    // unchecked.
    closeOnTap(DIMMING, [this, onClosed = std::move(onClosed)](Point tapped) {
        if (onClosed) {
            onClosed(rowAt(tapped));
        }
    });
    // Starts 20 points below the card's top, so that the plate's round upper corners hide behind
    // the header.
    drawPlate({card_.x, card_.y + MARGIN, card_.width, card_.height - MARGIN}, CARD_RADIUS, PAPER, DEEP_PAPER);
    drawHeader(title);
    for (std::size_t i = 0; i < rowCount_; ++i) {
        drawRow(i, rows[i]);
    }
    if (rows.empty() && !emptyWord.empty()) {
        // Index 1, the middle one of the three rows that an empty card has room for.
        addPhrase(emptyWord, rowBox(MIN_ROWS / 2), {22, INK, TextAlign::Center});
    }
    addPhrase("close", {card_.x, card_.bottom() - FOOTER_HEIGHT - 3, card_.width, FOOTER_HEIGHT},
              {15, FADED_INK, TextAlign::Center});
}

Rectangle ListScreen::rowBox(std::size_t index) const {
    const double top = card_.y + HEADER_HEIGHT + MARGIN + ROW_PITCH * static_cast<double>(index);
    return {card_.x + MARGIN, top, card_.width - 2 * MARGIN, ROW_HEIGHT};
}

// Rows are 44 high at a pitch of 50, so a tap in the 6 points between two gives nothing. The boxes
// lie evenly about the centre, so a mirrored layout needs no other test.
std::optional<std::size_t> ListScreen::rowAt(Point point) const {
    for (std::size_t i = 0; i < rowCount_; ++i) {
        if (rowBox(i).contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

void ListScreen::drawHeader(const std::string& title) {
    const Rectangle header{card_.x, card_.y, card_.width, HEADER_HEIGHT};
    figures().fillRoundRect(header, CARD_RADIUS, {CORAL});
    // Covers the round lower corners of the shape above, so that the header is round at the top
    // and square where it meets the list.
    drawPlate({header.x, header.y + CARD_RADIUS, header.width, header.height - CARD_RADIUS}, 0, CORAL, DEEP_CORAL);
    // The title keeps clear of the close button, and as far from the other side, so that it stays in the middle.
    constexpr double CLOSE_CENTRE = 2 * MARGIN;
    constexpr double CLEARANCE = 8;
    constexpr double BESIDE_CLOSE = CLOSE_CENTRE + CLOSE_RADIUS + CLEARANCE;
    addPhrase(title, {header.x + BESIDE_CLOSE, header.y, header.width - 2 * BESIDE_CLOSE, header.height},
              {32, WHITE, TextAlign::Center});
    drawCloseButton({header.right() - CLOSE_CENTRE, header.y + header.height / 2});
}

void ListScreen::drawRow(std::size_t index, const Row& row) {
    const Rectangle box = rowBox(index);
    const auto column = [&box](double left, double width) { return Rectangle{box.x + left, box.y, width, box.height}; };
    const bool leads = index == 0;
    figures().fillRoundRect(box, box.height / 2, {STRIPE});
    drawDisc({box.x + 24, box.y + box.height / 2 - 1}, 16, leads ? GOLD : CORAL, leads ? DEEP_GOLD : DEEP_CORAL);
    addLabel(row.badge, {box.x, box.y - 1, 48, box.height}, {19, leads ? INK : WHITE, TextAlign::Center});
    const auto addText = [this](const std::string& word, std::string_view text, const Rectangle& box,
                                const Lettering& lettering) {
        // A phrasebook key wins over the plain text, which is not used even if the phrasebook
        // lacks the key.
        word.empty() ? addLabel(text, box, lettering) : addPhrase(word, box, lettering);
    };
    addText(row.nameWord, row.name, column(52, 220), {21, INK});
    addLabel(row.detail, column(276, 116), {16, FADED_INK, TextAlign::Center, false});
    addText(row.valueWord, row.value, column(392, 112), {24, CORAL, TextAlign::Right});
}

} // namespace pelvorn
