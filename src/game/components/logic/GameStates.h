#pragma once

#include <cstdint>

namespace pelvorn {

class Document;
class GUIComponent;

/// The way from the logo through the title to the game. The states only go forward.
class GameStates {
public:
    static constexpr std::uint32_t GAME_STATE_PRELOADER_SHOW = 0;
    static constexpr std::uint32_t GAME_STATE_PRELOADER = 1;
    static constexpr std::uint32_t GAME_STATE_PRELOADER_HIDE = 2;
    static constexpr std::uint32_t GAME_STATE_TITLE_SHOW = 3;
    static constexpr std::uint32_t GAME_STATE_TITLE = 4;
    static constexpr std::uint32_t GAME_STATE_TITLE_HIDE = 5;
    static constexpr std::uint32_t GAME_STATE_GAMEPLAY = 6;

    std::uint32_t gameState = GAME_STATE_PRELOADER_SHOW;

    /// How long each state lasts and how long it has, in milliseconds.
    int preloaderShowTime = 1, preloaderShowTimeCount = 0;
    int preloaderWaitTime = 1, preloaderWaitTimeCount = 0;
    int preloaderHideTime = 500, preloaderHideTimeCount = 0;
    int titleShowTime = 500, titleShowTimeCount = 0;
    int titleWaitTime = 2000, titleWaitTimeCount = 0;
    int titleHideTime = 500, titleHideTimeCount = 0;

protected:
    /// One update under the logo screen. True when the logo's time is over and the interface is to be built.
    bool updatePreloader();
    /// One update of the fades and the title's hold. True when they end and gameplay begins.
    bool updateTitle(GUIComponent& gui, Document& document);

private:
    void enter(std::uint32_t state, const char* logName);
};

} // namespace pelvorn
