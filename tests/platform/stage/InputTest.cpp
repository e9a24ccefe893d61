/*
 * Feeds mouse, finger, key and focus input to the stage and compares the words its listeners wrote
 * down, in order. Input calls only queue; the signals come when `nextFrame` steps the platform. It
 * then hands over the words and empties the record, so an expectation covers the time since the
 * last one. The scene button and the display objects on the stage compete for the same pointer,
 * which the modal and click tests rely on.
 */
#include "platform/gpu/Gpu.h"
#include "platform/stage/Pictures.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

#include <fmt/core.h>

namespace pelvorn {
namespace {

/// A stage with a scene button around (100, 100), which writes down what both hear.
struct StageInput : testing::Test, TestPlatform {
    Stage& stage = platform().stage();
    Input& input = stage.input();
    Texture texture;
    SceneSprite button;
    std::vector<Connection> connections;
    std::string heard;

    // The words are told apart by who hears them: "press" and "click" come from the button, "down"
    // and "up" from the stage.
    StageInput() {
        texture.width = texture.height = 20;
        button.setTexture(&texture);
        button.setPosition(100, 100);
        button.mouseEnabled = true;
        platform().gpu().root().addChild(button);
        note(button.onMouseOver, "over");
        note(button.onMouseOut, "out");
        note(button.onMouseDown, "press");
        note(button.onMouseClick, "click");
        note(stage.onMouseDown, "down");
        note(stage.onMouseUp, "up");
        note(stage.onMouseLeave, "leave");
        note(stage.onActivate, "activate");
        note(stage.onDeactivate, "deactivate");
        noteTouch(stage.onTouchBegin, "begin");
        noteTouch(stage.onTouchEnd, "end");
    }

    // Drops the signal's arguments. The listener holds `this`, and `connections` keeps it
    // connected for as long as the fixture lives.
    template <class... Args>
    void note(Signal<Args...>& signal, const std::string& word) {
        connections.push_back(signal.connect([this, word](Args...) { heard += word + " "; }));
    }

    void noteTouch(Signal<const TouchEvent&>& signal, const std::string& word) {
        connections.push_back(signal.connect([this, word](const TouchEvent& touch) {
            heard += fmt::format("{}{}@{} ", word, touch.touchPointID, touch.stageX);
        }));
    }

    std::string nextFrame() {
        step();
        return std::exchange(heard, {});
    }
};

TEST_F(StageInput, AClickWithinOneFrameIsAFingerThatOneFrameSeesDown) {
    input.pressMouse(100, 100);
    input.releaseMouse();
    input.moveMouse(300, 100);
    EXPECT_EQ(heard, "");
    // The release waits for the next frame, so that code which looks once a frame finds the button
    // down. The move waits behind it, which is why the touch ends at 100 and "out" follows the
    // click.
    EXPECT_EQ(nextFrame(), "begin0@100 over press down ");
    EXPECT_EQ(nextFrame(), "end0@100 click up out ");
    EXPECT_EQ(stage.mouseX(), 300);
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(StageInput, OnlyTheFirstFingerIsTheMouseAndNumbersAreReused) {
    input.pressFinger(70, 10, 0);
    input.releaseFinger(70);
    input.pressFinger(-3, 100, 100);
    // A second press of a finger that is already down and the release of an unknown one are both
    // ignored.
    input.pressFinger(-3, 100, 100);
    input.releaseFinger(5);
    EXPECT_EQ(nextFrame(), "begin0@10 down begin1@100 ");

    input.moveFinger(-3, 105, 100);
    input.pressFinger(8, 30, 0);
    input.releaseFinger(-3);
    // Finger 8 gets number 0 back as soon as finger 70 is up, but it is not the mouse: there is no
    // "down", and `mouseX` stays at 10. The move of the other finger shows only in the 105 where
    // it ends.
    EXPECT_EQ(nextFrame(), "end0@10 up begin0@30 end1@105 ");
    EXPECT_EQ(stage.mouseX(), 10);
}

TEST_F(StageInput, FingersBeyondTheTableAreIgnored) {
    for (int finger = 0; finger < Input::MAX_TOUCH_POINTS; ++finger) {
        input.pressFinger(finger, 0, 0);
    }
    // Throws away the words of the presses that filled the table.
    nextFrame();
    input.pressFinger(99, 0, 0);
    input.releaseFinger(99);
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(StageInput, FocusAlternatesAndItsLossReleasesWithoutAClick) {
    input.focus(true);
    input.pressFinger(1, 100, 100);
    input.releaseFinger(1);
    input.focus(false);
    input.focus(false);
    // Everything comes in one frame: losing focus does not let the release wait. "out" precedes
    // "up", so the button is no longer under the mouse and there is no click.
    EXPECT_EQ(nextFrame(), "begin0@100 over press down end0@100 out leave up deactivate ");
    input.focus(true);
    input.focus(true);
    EXPECT_EQ(nextFrame(), "activate ");
}

TEST_F(StageInput, AModalObjectTakesEverythingButTheEndOfAnEarlierPress) {
    input.pressFinger(1, 100, 100);
    nextFrame();
    DisplayContainer overlay;
    overlay.modal = true;
    stage.addChild(overlay);
    note(overlay.onClick, "overlay");
    input.releaseFinger(1);
    // The stage saw this press begin, so it also hears the end. The button gets "out" in place of
    // a click.
    EXPECT_EQ(nextFrame(), "end0@100 out up ");

    input.pressFinger(1, 100, 100);
    input.releaseFinger(1);
    EXPECT_EQ(nextFrame(), "");
    // The overlay has no content and so no size, yet it gets the click: a modal object takes the
    // pointer wherever it is.
    EXPECT_EQ(nextFrame(), "overlay ");

    input.pressFinger(1, 100, 100);
    nextFrame();
    overlay.visible = false;
    input.releaseFinger(1);
    EXPECT_EQ(nextFrame(), "over ") << "the rest of a press that the game never saw";
}

TEST_F(StageInput, TheTopmostObjectThatTakesTheMouseIsClickedAndMayDestroyItself) {
    auto clip = std::make_unique<DisplayContainer>();
    clip->adopt(box({0, 0, 10, 10}));
    clip->setPosition(300, 0);
    // Stretches the clip to x 300 to 340, so the press at 335 hits only if the scale is taken into
    // account.
    clip->scaleX = 4;
    clip->buttonMode = true;
    stage.addChild(*clip);
    DisplayContainer& glass = stage.adopt(std::make_unique<DisplayContainer>());
    glass.adopt(box({0, 0, 800, 480}));
    // The glass lies on top and covers the clip, but lets the mouse through.
    glass.mouseEnabled = false;
    // Destroys the clip inside its own signal. The click still travels on to the stage, with a
    // null target.
    const auto clicked = clip->onClick.connect([&](const MouseEvent&) { clip.reset(); });
    const auto bubbled = stage.onClick.connect([&](const MouseEvent& event) { heard += event.target ? "?" : "gone "; });

    input.pressMouse(335, 5);
    input.releaseMouse();
    nextFrame();
    EXPECT_EQ(stage.cursors().shown(), "button");
    EXPECT_EQ(nextFrame(), "end0@335 up gone ");
}

TEST_F(StageInput, AKeyListenerCanStopTheKey) {
    // Must be connected before the "keyDown" note, as stopping affects the listeners that come
    // later. The release of the key is a separate event and is still heard.
    const auto swallow = stage.onKeyDown.connect([](KeyEvent& event) { event.stopImmediatePropagation(); });
    note(stage.onKeyDown, "keyDown");
    note(stage.onKeyUp, "keyUp");
    input.key('A', true);
    input.key('A', false);
    EXPECT_EQ(nextFrame(), "keyUp ");
}

} // namespace
} // namespace pelvorn
