#pragma once

namespace pelvorn {

/// The values of `levelStartWaiting`.
enum StartWaiting : int { START_COUNTING_DOWN, START_AWAITS_TOUCH, START_TOUCHED };

/// Where a run stands, from its countdown to its end.
class RunState {
public:
    /// A world is loaded.
    bool gameStarted = false;
    bool levelStarted = false;
    bool levelPaused = false;
    bool levelIsCompleted = false;
    bool levelIsFailed = false;
    int levelStartWaiting = START_COUNTING_DOWN;

    /// A countdown is pending. It lasts `prePreLevelTime` + `preLevelTime` seconds.
    bool preLevelTimeOn = false;
    double prePreLevelTime = 0.16;
    double preLevelTime = 3;
    double preLevelTimeCount = 0;
    /// The three marks of the countdown, and whether each has been passed.
    double preLevelTimeOne = 1;
    double preLevelTimeTwo = 2;
    double preLevelTimeThree = 3;
    bool preLevelTimeOneOn = false;
    bool preLevelTimeTwoOn = false;
    bool preLevelTimeThreeOn = false;

    bool runIsOver() const { return levelIsCompleted || levelIsFailed; }
    /// The player touched the screen; a run that waited for it starts with the next update.
    void acceptStartTouch();

protected:
    /// No world, and a new countdown pending.
    void clearRun();
    /// One update before the run. True when the player's touch starts it.
    bool updateCountdown();
    /// True once for every change of `levelPaused`.
    bool pauseHasChanged();

private:
    void logMarks();

    bool p_levelPaused = false;
};

} // namespace pelvorn
