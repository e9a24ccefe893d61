/*
 * Checks the manager of menus, cursors, fades and buttons by feeding mouse events into the stage
 * and looking at the clip, the cursor or a screenshot. One numbered clip of seven frames serves as
 * menu, cursor skin, fading picture and button in turn. Mouse input takes effect in a step, so the
 * helpers below combine the two.
 */
#include "engine/EngineFixture.h"

#include "engine/ui/UIManager.h"
#include "platform/script/Members.h"
#include "platform/stage/Screenshot.h"

namespace pelvorn {
namespace {

struct UIManagerTest : EngineFixture {
    UIManager& ui = *engine->uiManager;
    Cursors& cursors = stage.cursors();
    std::unique_ptr<FrameClip> clip = numberedClip(7);

    // Takes a new screenshot for each call and cuts off the alpha byte, so that results compare
    // with plain RGB values.
    Pixel colorAt(int x, int y) { return screenshot({}, stage).pixel(x, y) & 0xFFFFFF; }

    void moveMouse(double x, double y) {
        stage.input().moveMouse(x, y);
        step();
    }

    void click(double x, double y) {
        stage.input().pressMouse(x, y);
        stage.input().releaseMouse();
        // A press and its release are worked off over two steps, as the cursor test below shows,
        // so a click needs both.
        step(2);
    }
};

TEST_F(UIManagerTest, KeepsBookOfEveryMenuNameAndLeavesTheShowingToItsCallbacks) {
    FrameClip other;
    ui.addMenu(*clip, "a");
    ui.addMenu(other, "b");
    // Writes the sign, the current name and the last name. Hiding "b" gives "-b/b": the last name
    // is already set, but the current one is cleared only after the callback. Hiding "a" while
    // "unknown" is showing still calls back, yet leaves both names alone.
    ui.showMenu_callback = ui.hideMenu_callback =
        bindFunction([this](const std::string& sign) { journal += sign + ui.currentMenuName + "/" + ui.lastMenuName; });
    ui.showMenu_callback_args = {toValue("+")};
    ui.hideMenu_callback_args = {toValue("-")};

    ui.showMenu("a");
    ui.showMenu("b");
    EXPECT_EQ(ui.lastMenu, clip.get());
    ui.hideMenu("b");
    EXPECT_EQ(ui.currentMenu, nullptr);
    EXPECT_EQ(ui.lastMenu, &other);

    // A name without a menu is kept all the same; only the clip is missing.
    ui.showMenu("a");
    ui.showMenu("unknown");
    EXPECT_EQ(ui.currentMenu, nullptr);
    EXPECT_EQ(ui.lastMenu, clip.get());
    ui.hideMenu("a");
    EXPECT_EQ(ui.currentMenuName, "unknown");
    ui.hideMenu("unknown");
    ui.setMenuEnable("unknown", false);
    EXPECT_EQ(journal, "+a/+b/a-b/b+a/+unknown/a-unknown/a-unknown/unknown");
    EXPECT_EQ(ui.currentMenuName, "");
    EXPECT_EQ(ui.lastMenu, nullptr);
    // The manager hides a clip when it is added and leaves showing it to the callbacks. These only
    // write to the journal, so both clips are still hidden.
    EXPECT_FALSE(clip->visible);
    EXPECT_FALSE(other.visible);
}

TEST_F(UIManagerTest, APressShowsItsCursorOnlyWhileThatIsRegistered) {
    // Returns the cursor of the frame with the press, and checks that the release brings back the
    // arrow, even if another cursor was set before.
    const auto cursorWhilePressed = [this] {
        stage.input().pressMouse(5, 5);
        stage.input().releaseMouse();
        step();
        std::string pressed = cursors.current();
        step();
        EXPECT_EQ(cursors.current(), "arrow");
        return pressed;
    };
    ui.setCursor("hand");
    EXPECT_EQ(cursorWhilePressed(), "hand");

    const auto frame = std::make_shared<PixelBuffer>(8, 8);
    ui.registerCursor("arrow_down", {frame, frame}, 12, {1, 2});
    EXPECT_EQ(cursorWhilePressed(), "arrow_down");
    EXPECT_EQ(cursors.find("arrow_down")->frameRate, 12);
    ui.unregisterCursor("arrow_down");
    EXPECT_EQ(cursorWhilePressed(), "arrow");
}

TEST_F(UIManagerTest, TheSkinStandsInForTheCursorAboveTheContainer) {
    constexpr Pixel MENU = 0xAA, SKIN = 1;
    ui.setUserCursor(clip.get());
    // The block is added after the skin was chosen and covers the same spot, so the colour tells
    // which of the two lies on top.
    ui.container->adopt(block({0, 0, 400, 400}, MENU));
    ui.showUserCursor();
    EXPECT_TRUE(cursors.isVisible()) << "the mouse has not been over the stage yet";

    moveMouse(100, 50);
    EXPECT_FALSE(cursors.isVisible());
    EXPECT_EQ(colorAt(100, 50), SKIN);

    ui.setCursorEnable(false);
    EXPECT_EQ(colorAt(100, 50), MENU);
    ui.setCursorEnable(true);
    moveMouse(200, 50);
    EXPECT_EQ(colorAt(200, 50), SKIN);

    // Once the mouse has left the stage the system cursor returns, and the skin takes over again
    // at the next movement.
    stage.input().leaveMouse();
    step();
    EXPECT_TRUE(cursors.isVisible());
    moveMouse(200, 50);
    ui.showDefaultCursor();
    EXPECT_TRUE(cursors.isVisible());
    EXPECT_EQ(colorAt(200, 50), MENU);
}

TEST_F(UIManagerTest, FadesInAndOut) {
    clip->alpha = 0;
    ui.show(*clip, 1, true, 0.5);
    // One second is 60 frames, and the fade ends at the alpha that was asked for rather than at 1.
    step(60);
    EXPECT_NEAR(clip->alpha, 0.5, 1e-6);

    for (const bool removable : {false, true}) {
        ui.show(*clip);
        ui.hide(*clip, 0.2, removable);
        // A fade of 0.2 seconds takes 12 frames, and the thirteenth step leaves room to finish.
        // The clip is hidden either way, but it leaves the container only if it is removable.
        step(13);
        EXPECT_EQ(clip->alpha, 0);
        EXPECT_FALSE(clip->visible);
        EXPECT_EQ(clip->parent(), removable ? nullptr : ui.container);
    }
}

TEST_F(UIManagerTest, AButtonPlaysUnderTheMouseAndClicksUnlessLocked) {
    ui.addMenu(*clip, "button");
    // Adding the clip as a menu has hidden it, and it must be visible to receive the mouse.
    clip->visible = true;
    clip->setPosition(100, 100);
    ui.btnInit(
        *clip, [this](const MouseEvent&) { journal += "click"; }, UIManager::mouseOverListener,
        UIManager::mouseOutListener);
    moveMouse(100, 100);
    // From frame 1 to 7 takes six frames. The other steps show that the clip stops at its end
    // instead of starting over, and likewise on the way back.
    step(12);
    EXPECT_EQ(clip->currentFrame(), 7);
    click(100, 100);
    moveMouse(300, 300);
    step(12);
    EXPECT_EQ(clip->currentFrame(), 1);

    ui.setMenuEnable("button", false);
    click(100, 100);
    EXPECT_EQ(journal, "click");
}

} // namespace
} // namespace pelvorn
