/*
 * Takes a run through its countdown, the wait for a touch and the start, and notices changes of
 * the pause. Once the countdown's time is up, a touch moves levelStartWaiting on, and the update
 * after it sets levelStarted. The marks are computed in clearRun, so changed countdown lengths
 * reach them only there.
 */
#include "game/components/logic/RunState.h"

#include "game/Timing.h"
#include "platform/Log.h"

#include <utility>

namespace pelvorn {

// A touch during the countdown is dropped, not saved up for its end.
void RunState::acceptStartTouch() {
    if (levelStartWaiting == START_AWAITS_TOUCH) {
        levelStartWaiting = START_TOUCHED;
    }
}

// p_levelPaused keeps its value, so clearing a paused run still shows up as a change in
// pauseHasChanged.
void RunState::clearRun() {
    gameStarted = levelStarted = levelIsCompleted = levelIsFailed = levelPaused = false;
    levelStartWaiting = START_COUNTING_DOWN;
    preLevelTimeOn = true;
    preLevelTimeCount = 0;
    // With lengths of 3 and 0.16 seconds the marks lie at 2.16, 1.16 and 0.16; logMarks prints 3
    // at the lowest and 1 at the highest.
    preLevelTimeThree = preLevelTime * 2 / 3 + prePreLevelTime;
    preLevelTimeTwo = preLevelTime / 3 + prePreLevelTime;
    preLevelTimeOne = prePreLevelTime;
    preLevelTimeOneOn = preLevelTimeTwoOn = preLevelTimeThreeOn = false;
}

bool RunState::updateCountdown() {
    if (levelStarted || levelPaused) {
        return false;
    }
    // Without a pending countdown the run starts too, but the result is false because no touch
    // started it.
    if (!preLevelTimeOn) {
        levelStarted = true;
        return false;
    }
    if (levelStartWaiting == START_COUNTING_DOWN && !countSeconds(preLevelTimeCount, preLevelTime + prePreLevelTime)) {
        levelStartWaiting = START_AWAITS_TOUCH;
    }
    if (levelStartWaiting == START_TOUCHED) {
        levelStarted = true;
        preLevelTimeOn = false;
        trace("###GO!");
    }
    logMarks();
    return levelStarted;
}

bool RunState::pauseHasChanged() {
    return std::exchange(p_levelPaused, levelPaused) != levelPaused;
}

void RunState::logMarks() {
    const auto log = [this](double mark, bool& passed, int number) {
        if (!passed && preLevelTimeCount > mark) {
            passed = true;
            trace("###{}", number);
        }
    };
    log(preLevelTimeOne, preLevelTimeOneOn, 3);
    log(preLevelTimeTwo, preLevelTimeTwoOn, 2);
    log(preLevelTimeThree, preLevelTimeThreeOn, 1);
}

} // namespace pelvorn
