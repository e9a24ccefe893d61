/*
 * Leads from the logo to gameplay, at most one state per update, by counting milliseconds and
 * fading nodes of the interface. updatePreloader covers the two logo states and updateTitle the
 * four after them. Both work on gameState, so the owner calls the first until it returns true and
 * the second from then on. The step between the two logo states is set from outside, when start-up
 * work is done.
 */
#include "game/components/logic/GameStates.h"

#include "game/Document.h"
#include "game/Timing.h"
#include "game/components/gui/GUIComponent.h"
#include "platform/Log.h"
#include "platform/gpu/SceneNode.h"

namespace pelvorn {

namespace {

enum class Fade { In, Out };

/// One update of a fade; false once it is over. The last step overshoots a little, which drawing clamps.
bool fade(SceneNode& page, Fade direction, int& count, int duration) {
    if (!countMilliseconds(count, duration)) {
        return false;
    }
    // The cast keeps the fraction: 125 of 500 gives 0.25, so alpha is 0.25 on the way in and 0.75
    // on the way out.
    const double progress = static_cast<double>(count) / duration;
    page.alpha = direction == Fade::In ? progress : 1 - progress;
    return true;
}

} // namespace

bool GameStates::updatePreloader() {
    if (gameState == GAME_STATE_PRELOADER_SHOW) {
        if (!countMilliseconds(preloaderShowTimeCount, preloaderShowTime)) {
            // The wait starts here once the show time is over, so time still spent on start-up
            // counts towards it.
            countMilliseconds(preloaderWaitTimeCount, preloaderWaitTime);
        }
    } else if (gameState == GAME_STATE_PRELOADER && !countMilliseconds(preloaderWaitTimeCount, preloaderWaitTime)) {
        enter(GAME_STATE_PRELOADER_HIDE, "PRELOADER_HIDE");
        return true;
    }
    return false;
}

bool GameStates::updateTitle(GUIComponent& gui, Document& document) {
    if (!gui.guiNode) {
        return false;
    }
    switch (gameState) {
    case GAME_STATE_PRELOADER_HIDE:
        if (!fade(*gui.gameLogoNode, Fade::Out, preloaderHideTimeCount, preloaderHideTime)) {
            enter(GAME_STATE_TITLE_SHOW, "TITLE_SHOW");
        }
        break;
    case GAME_STATE_TITLE_SHOW:
        if (!fade(*gui.gameTitleNode, Fade::In, titleShowTimeCount, titleShowTime)) {
            enter(GAME_STATE_TITLE, "TITLE_WAIT");
        }
        break;
    case GAME_STATE_TITLE:
        // The lock matters only once the hold is over; a locked interface then keeps the title up
        // for longer.
        if (!countMilliseconds(titleWaitTimeCount, titleWaitTime) && !gui.isLock) {
            enter(GAME_STATE_TITLE_HIDE, "TITLE_HIDE");
            gui.guiNode->visible = true;
            document.hideLoading();
        }
        break;
    case GAME_STATE_TITLE_HIDE:
        if (!fade(*gui.gameTitleNode, Fade::Out, titleHideTimeCount, titleHideTime)) {
            enter(GAME_STATE_GAMEPLAY, "GAMEPLAY");
            gui.gameTitleNode->visible = gui.gameLogoNode->visible = false;
        }
        break;
    default:
        break;
    }
    return gameState == GAME_STATE_GAMEPLAY;
}

void GameStates::enter(std::uint32_t state, const char* logName) {
    gameState = state;
    trace("###GAME_STATE_{}", logName);
}

} // namespace pelvorn
