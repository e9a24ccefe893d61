#include "game/components/gui/NoticePlaces.h"

#include "game/components/gui/PageState.h"

#include <algorithm>

namespace pelvorn {

namespace {

/// From a side of the screen to the inner edge of the column of buttons along it.
constexpr double BUTTON_COLUMN = 128;
/// What the menu's coin counter takes from the right side at the top when it shows five digits; it grows towards the
/// middle.
constexpr double COIN_COUNTER = 389;
/// Below the HUD's heat bar and coin counter, at the top, lies the sky.
constexpr double HUD_TOP = 56;
/// From the middle to either side of the HUD's kill counter with four digits between the signs of a new record, as
/// large as its pulse makes it.
constexpr double KILL_COUNTER = 158;
/// From the middle to either side of the language ring, with its widest name in any place.
constexpr double RING = 150;
/// The third place of the pause page's left column holds no button: the top of the gap below the middle.
constexpr double COLUMN_GAP_TOP = 20;
constexpr double CLEARANCE = 10;
constexpr double MARGIN = 14;
constexpr double WIDEST = 360;
/// A face and its lower edge, with room for a phrase on two lines where one would be too small.
constexpr double HEIGHT = 55;
constexpr double TALL = 64;

Rectangle between(double left, double right, double top, double height) {
    const double width = std::min(right - left, WIDEST);
    return {left + (right - left - width) / 2, top, width, height};
}

Rectangle placeOnPage(std::string_view page, const Rectangle& screen) {
    if (page == PageNames::GUI_STATE_INGAME) {
        // Right of the kill counter, in the sky above the lanes: the buttons on the right stand lower.
        return between(KILL_COUNTER + CLEARANCE, screen.right() - MARGIN, screen.y + HUD_TOP, HEIGHT);
    }
    if (page == PageNames::GUI_STATE_PAUSE) {
        return between(screen.x + MARGIN, -RING, COLUMN_GAP_TOP, TALL);
    }
    return between(screen.x + BUTTON_COLUMN + CLEARANCE, screen.right() - COIN_COUNTER - CLEARANCE, screen.y + MARGIN,
                   HEIGHT);
}

} // namespace

Rectangle noticePlaceOn(std::string_view page, const Rectangle& screen, double pagePoint) {
    const Rectangle onPage = Matrix().scale(1 / pagePoint, 1 / pagePoint).boundsOf(screen);
    return Matrix().scale(pagePoint, pagePoint).boundsOf(placeOnPage(page, onPage));
}

} // namespace pelvorn
