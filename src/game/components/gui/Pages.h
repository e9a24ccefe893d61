#pragma once

#include "game/components/gui/PageState.h"

namespace pelvorn {

class Hud;
class LogicComponent;
class MemberTable;
class Menu;
class ServiceBridge;
struct PointerDrag;

/// Shows one page at a time and runs that page's animations. Entering a page first leaves the one that shows, even
/// when it is the same.
class Pages : private PageNames {
public:
    Pages(PageState& state, PointerDrag& drag, Hud& hud, Menu& menu, LogicComponent& logic, ServiceBridge& services)
        : state_(state), drag_(drag), hud_(hud), menu_(menu), logic_(logic), services_(services) {}

    bool isShowing(std::string_view page) const { return state_.guiState == page; }

    /// The main page's first show, which finds the carousel as it was built.
    void showStartMainMenu();
    /// Any later show, which also undoes the pause page's dimming of the carousel.
    void showMainMenu();
    void showHUD();
    void showPaused();
    void showLevelFailed();
    void showRateUs();
    void hideHUD();
    /// Leaves the pause page or the rate-us page for the page that it was opened from.
    void goBack();

    void update();

    static const MemberTable& recordMembers();

private:
    void enter(std::string_view page);
    /// For the pages that the pause page can return to.
    void enterBasePage(std::string_view page);
    void onShowPage();
    void enterMainMenu();
    /// Selects the world nearest the centre, and offers to play it or to open it.
    void layOutMainMenu();
    void hideMainMenu();
    void hidePaused();
    void hideLevelFailed();
    void hideRateUs();

    void setPauseControlsShown(bool shown);
    void setLevelFailedControlsShown(bool shown);
    void setRateUsShown(bool shown);
    void offerPigOrRateUs();

    PageState& state_;
    PointerDrag& drag_;
    Hud& hud_;
    Menu& menu_;
    LogicComponent& logic_;
    ServiceBridge& services_;
};

} // namespace pelvorn
