/*
 * Turns the state of fingers and keys into commands once per poll. The touch listeners only note
 * which points are down and where, and poll() compares that with what it saw the last time.
 * Command keys are read from the InputManager, while the key listener merely starts a waiting run.
 * The listeners capture this, so the object must keep its address.
 */
#include "game/components/HeroControls.h"

#include "engine/core/InputManager.h"
#include "game/components/logic/RunState.h"
#include "game/components/logic/StageMetrics.h"
#include "platform/Platform.h"
#include "platform/stage/Stage.h"

namespace pelvorn {

namespace {

/// In points.
constexpr double PAUSE_STRIP_HEIGHT = 140;

} // namespace

HeroControls::HeroControls(RunState& run, const StageMetrics& stage, const InputManager& keys)
    : run_(run), stage_(stage), keys_(keys), touch_pointID_arr(platform().host().device().maxTouchPoints) {
    Stage& source = platform().stage();
    listeners_.push_back(source.onTouchBegin.connect([this](const TouchEvent& event) { touchBeginListener(event); }));
    listeners_.push_back(source.onTouchEnd.connect([this](const TouchEvent& event) { touchEndListener(event); }));
    listeners_.push_back(source.onKeyDown.connect([this](KeyEvent&) { keyDownListener(); }));
}

HeroCommands HeroControls::poll() {
    HeroCommands commands{.up = {keys_.keyJustPressed(InputManager::UP)},
                          .down = {keys_.keyJustPressed(InputManager::DOWN)},
                          .fire = keys_.keyJustPressed(InputManager::SPACE),
                          .pause = keys_.keyJustPressed(InputManager::P)};
    for (TouchInfo& touch : touch_pointID_arr) {
        // True at one poll per touch: the next line levels the two flags, so a finger that stays
        // down gives no second press.
        touch.touch_justPressed = touch.touch_isDown_desired && !touch.touch_isDown;
        touch.touch_isDown = touch.touch_isDown_desired;
        if (touch.touch_justPressed) {
            commandAt(touch, commands) = true;
        }
    }
    // Has to follow the loop, which can set pressed. A held key stays active at each poll, a held
    // finger only at the one that reports its press.
    commands.up.active = commands.up.pressed || keys_.isKeyDown(InputManager::UP);
    commands.down.active = commands.down.pressed || keys_.isKeyDown(InputManager::DOWN);
    return commands;
}

// Returns a reference into commands, so two fingers can give two commands in one poll. At a
// stageScale of 2 the pause strip is 280 pixels high.
bool& HeroControls::commandAt(const TouchInfo& touch, HeroCommands& commands) const {
    if (touch.touch_x < stage_.stageCenterX) {
        return touch.touch_y < PAUSE_STRIP_HEIGHT * stage_.stageScale ? commands.pause : commands.fire;
    }
    return touch.touch_y < stage_.stageControlsCenterY ? commands.up.pressed : commands.down.pressed;
}

void HeroControls::touchBeginListener(const TouchEvent& event) {
    if (markDown(event)) {
        run_.acceptStartTouch();
    }
}

void HeroControls::touchEndListener(const TouchEvent& event) {
    if (TouchInfo* touch = entryOf(event)) {
        touch->touch_isDown_desired = false;
    }
}

void HeroControls::keyDownListener() {
    run_.acceptStartTouch();
}

void HeroControls::mouseDownListener(const MouseEvent& event) {
    touchBeginListener({0, event.stageX, event.stageY});
}

void HeroControls::mouseUpListener(const MouseEvent& event) {
    touchEndListener({0, event.stageX, event.stageY});
}

void HeroControls::touchMoveListener(const TouchEvent& event) {
    // Moves over the left half are ignored, so sliding there does not fire or pause.
    if (event.stageX >= stage_.stageCenterX) {
        markDown(event);
    }
}

HeroControls::TouchInfo* HeroControls::entryOf(const TouchEvent& event) {
    // The cast turns a negative ID into a huge index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(event.touchPointID);
    return index < touch_pointID_arr.size() ? &touch_pointID_arr[index] : nullptr;
}

bool HeroControls::markDown(const TouchEvent& event) {
    TouchInfo* touch = entryOf(event);
    if (touch) {
        touch->touch_isDown_desired = true;
        touch->touch_x = event.stageX;
        touch->touch_y = event.stageY;
    }
    // False for an ID without an entry; such a touch does not start a run either.
    return touch != nullptr;
}

} // namespace pelvorn
