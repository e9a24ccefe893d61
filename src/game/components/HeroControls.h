#pragma once

#include "platform/Signal.h"

#include <vector>

namespace pelvorn {

class InputManager;
class RunState;
struct MouseEvent;
struct StageMetrics;
struct TouchEvent;

/// What the player asks of the hero in one update.
struct HeroCommands {
    struct Move {
        bool pressed = false;
        /// Pressed just now, or its key is held.
        bool active = false;
    };

    Move up, down;
    bool fire = false;
    bool pause = false;
};

/// Turns touches and keys into commands. The left half of the stage fires, with a strip at its top that pauses; the
/// right half is split into up and down. Any touch or key also starts a run that waits for one.
class HeroControls {
public:
    HeroControls(RunState& run, const StageMetrics& stage, const InputManager& keys);

    /// What has been pressed since the last call. A press that was over before it is never seen.
    HeroCommands poll();

    // For a stage without touch events, and for steering by sliding; the game connects none of them.
    void mouseDownListener(const MouseEvent& event);
    void mouseUpListener(const MouseEvent& event);
    void touchMoveListener(const TouchEvent& event);
    void touchTapListener(const TouchEvent& /*event*/) {}

private:
    struct TouchInfo {
        /// As the listeners last reported it, and as the last poll saw it.
        bool touch_isDown_desired = false;
        bool touch_isDown = false;
        bool touch_justPressed = false;
        /// Where it began, in stage pixels.
        double touch_x = 0;
        double touch_y = 0;
    };

    void touchBeginListener(const TouchEvent& event);
    void touchEndListener(const TouchEvent& event);
    void keyDownListener();
    TouchInfo* entryOf(const TouchEvent& event);
    bool markDown(const TouchEvent& event);
    bool& commandAt(const TouchInfo& touch, HeroCommands& commands) const;

    RunState& run_;
    const StageMetrics& stage_;
    const InputManager& keys_;
    std::vector<TouchInfo> touch_pointID_arr;
    std::vector<Connection> listeners_;
};

} // namespace pelvorn
