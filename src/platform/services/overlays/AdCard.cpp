/*
 * Draws an advertisement card from plain shapes and phrases, all in the constructor, and passes
 * the closing tap on to the owner. The order of the calls matters: the plate comes first, and the
 * rays, target, coins and slogan are laid over it.
 */
#include "platform/services/overlays/AdCard.h"

#include <array>
#include <cmath>

namespace pelvorn {

using namespace overlay_color;

namespace {

// Spans -330 to 330 across and -200 to 160 down.
constexpr Rectangle CARD{-330, -200, 660, 360};
constexpr Point TARGET{-180, -5};
constexpr double TEXT_LEFT = -16;
constexpr double TEXT_WIDTH = 330;

Point polar(Point centre, double radius, double degrees) {
    // At -90 degrees the point lies at `centre.y - radius`, which is above the centre, as y grows
    // downwards.
    const double angle = degrees * RADIANS_PER_DEGREE;
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

} // namespace

AdCard::AdCard(Stage& stage, const Phrasebook& phrases, std::function<void()> onClosed) : Overlay(stage, phrases) {
    // The callback ignores where the tap fell; the close button below is only drawn.
    closeOnTap(1, [onClosed = std::move(onClosed)](Point) { onClosed(); });
    drawPlate(CARD, 26, CORAL, DEEP_CORAL);
    drawRays(TARGET);
    drawTarget(TARGET);
    drawCoin({-264, 92}, 32);
    drawCoin({-208, 118}, 23);
    drawCoin({-86, -92}, 25);
    addSlogan();

    constexpr Rectangle MARK{CARD.x + 18, CARD.y + 18, 150, 28};
    // Half the height as corner radius, here 14, makes the ends half circles.
    figures().fillRoundRect(MARK, MARK.height / 2, {INK});
    addPhrase("ad_mark", insideRoundEnds(MARK), {14, WHITE, TextAlign::Center});
    drawCloseButton({CARD.right() - 38, CARD.y + 38});
    addPhrase("ad_close", {CARD.x, CARD.bottom() + 18, CARD.width, 36}, {18, PAPER, TextAlign::Center});
}

void AdCard::drawRays(Point centre) {
    constexpr int RAYS = 14;
    constexpr double PITCH = 360.0 / RAYS;
    constexpr double LENGTH = 138;
    for (int i = 0; i < RAYS; ++i) {
        // Each ray fills half its pitch: 360 / 14 is about 25.7 degrees, so rays and gaps are each
        // about 12.9 wide.
        const std::array ray{centre, polar(centre, LENGTH, i * PITCH), polar(centre, LENGTH, (i + 0.5) * PITCH)};
        figures().fillPolygon(ray, {WHITE, 0.2});
    }
}

void AdCard::drawTarget(Point centre) {
    drawDisc(centre, 100, WHITE, DEEP_CORAL);
    // Largest first, since each smaller disc covers the middle of the one before.
    constexpr std::array<std::pair<double, std::uint32_t>, 5> RINGS{
        {{84, INK}, {66, WHITE}, {48, CORAL}, {30, WHITE}, {15, GOLD}}};
    for (const auto& [radius, color] : RINGS) {
        figures().fillCircle(centre, radius, {color});
    }
}

void AdCard::drawCoin(Point centre, double radius) {
    constexpr std::size_t STAR_CORNERS = 10;
    drawDisc(centre, radius, GOLD, DEEP_GOLD);
    std::array<Point, STAR_CORNERS> star;
    for (std::size_t i = 0; i < star.size(); ++i) {
        // Corners alternate between tip and notch in steps of 36 degrees, starting at the top. For
        // radius 32 the tips lie 21.76 from the centre and the notches 9.92.
        star[i] = polar(centre, radius * (i % 2 == 0 ? 0.68 : 0.31), 360 * static_cast<double>(i) / STAR_CORNERS - 90);
    }
    figures().fillPolygon(star, {DEEP_GOLD});
}

void AdCard::addSlogan() {
    addPhrase("ad_headline", {TEXT_LEFT, -122, TEXT_WIDTH, 56}, {48, WHITE});
    addPhrase("ad_tagline", {TEXT_LEFT, -66, TEXT_WIDTH, 50}, {37, GOLD});
    addPhrase("ad_line1", {TEXT_LEFT, -4, TEXT_WIDTH, 28}, {21, WHITE});
    addPhrase("ad_line2", {TEXT_LEFT, 24, TEXT_WIDTH, 28}, {21, WHITE});

    constexpr Rectangle BUTTON{TEXT_LEFT, 72, 230, 52};
    // The button ends at 72 + 52 = 124, above the card's lower edge at 160.
    drawPlate(BUTTON, BUTTON.height / 2, GOLD, DEEP_GOLD);
    addPhrase("ad_button", insideRoundEnds(BUTTON), {24, INK, TextAlign::Center});
}

} // namespace pelvorn
