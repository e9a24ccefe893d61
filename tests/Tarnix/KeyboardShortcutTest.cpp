/*
 * Checks shortcuts and key flags by feeding input to the stage of a test platform. Shortcuts
 * append their marks to `fired`, which `key` hands back and empties after one step. The flag test
 * delivers input by hand, to look before the next frame starts.
 */
#include "Tarnix/input/KeyboardShortcut.h"

#include "Tarnix/input/KeyCodes.h"
#include "platform/script/Members.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelvorn {
namespace {

struct KeyboardShortcutTest : testing::Test, TestPlatform {
    std::unique_ptr<KeyboardShortcut> keys = KeyboardShortcut::createInstance(platform().stage());
    std::string fired;
    Function note = bindFunction([this](const std::string& mark) { fired += mark; });

    /// Sends a key and gives the marks of the shortcuts that it fired.
    std::string key(int code, bool isDown) {
        platform().stage().input().key(code, isDown);
        step();
        return std::exchange(fired, "");
    }
};

TEST_F(KeyboardShortcutTest, ChecksEveryShortcutOnEveryNewKey) {
    keys->addShortcutActivation(note, {KeyCodes::CONTROL, KeyCodes::C}, "on");
    keys->addShortcutDeactivation(note, {KeyCodes::CONTROL, KeyCodes::C}, "off");
    EXPECT_EQ(key(KeyCodes::CONTROL, true), "");
    EXPECT_EQ(key(KeyCodes::C, true), "on");
    EXPECT_EQ(key(KeyCodes::C, true), "") << "a held key repeats";
    // X belongs to no shortcut, but Control and C are still held, so a new key fires the
    // activation again.
    EXPECT_EQ(key(KeyCodes::X, true), "on");
    // Control is still down, and the deactivation waits until both of its keys are up.
    EXPECT_EQ(key(KeyCodes::C, false), "");
    EXPECT_EQ(key(KeyCodes::CONTROL, false), "off");
    EXPECT_EQ(key(KeyCodes::X, false), "off");
}

TEST_F(KeyboardShortcutTest, JustFlagsLastUntilTheFrameStarts) {
    platform().stage().input().pressMouse(5, 5);
    // Delivers the press without starting a frame, which would already clear the flag.
    platform().stage().input().deliver();
    EXPECT_TRUE(keys->isJustDown(KeyCodes::MOUSE_BUTTON));
    step();
    EXPECT_FALSE(keys->isJustDown(KeyCodes::MOUSE_BUTTON));
    EXPECT_TRUE(keys->isDown(KeyCodes::MOUSE_BUTTON));

    platform().stage().input().releaseMouse();
    platform().stage().input().deliver();
    EXPECT_TRUE(keys->isJustUp(KeyCodes::MOUSE_BUTTON));
    step();
    EXPECT_FALSE(keys->isJustUp(KeyCodes::MOUSE_BUTTON));
}

} // namespace
} // namespace pelvorn
