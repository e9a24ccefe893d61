#pragma once

#include <string>
#include <string_view>

namespace pelvorn {

struct PageNames {
    static constexpr std::string_view GUI_STATE_MAIN = "guiStateMain";
    static constexpr std::string_view GUI_STATE_INGAME = "guiStateInGame";
    static constexpr std::string_view GUI_STATE_PAUSE = "guiStatePause";
    static constexpr std::string_view GUI_STATE_LEVELFAILED = "guiStateLevelFailed";
    static constexpr std::string_view GUI_STATE_RATEUS = "guiStateRateUs";
};

/// Which page shows, and how the player came to it. Each field is one of the five page names, or empty.
struct PageState : PageNames {
    std::string guiState;
    /// The page that the last switch left.
    std::string guiPrevState;
    /// The page being entered; it is known while the old page hides, so that one can adapt.
    std::string guiDesiredState;
    /// Where the pause page's back button leads.
    std::string guiBackState;
};

} // namespace pelvorn
