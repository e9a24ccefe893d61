/*
 * Manages the menus, mouse cursor, fades and buttons of one layer. Showing or hiding a menu
 * records the current and last one and runs a callback, without touching the clip's visibility.
 * The cursor is either the platform's or a user skin that is moved to the mouse in each frame;
 * `updateCursorSkin` chooses between them from the skin, the two cursor flags and whether the
 * mouse is over the stage. Stage listeners connected in the constructor keep that last state
 * current.
 */
#include "engine/ui/UIManager.h"

#include "engine/EngineUtils.h"
#include "engine/core/InputManager.h"
#include "platform/Platform.h"
#include "platform/stage/Stage.h"
#include "platform/stage/Tweens.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

constexpr int MOUSE_IS_OVER = 0;
constexpr int MOUSE_HAS_LEFT = 1;
constexpr double BUTTON_FRAME_RATE = 30;

Cursors& platformCursors() {
    return platform().stage().cursors();
}

void setPlatformCursorVisible(bool visible) {
    visible ? platformCursors().show() : platformCursors().hide();
}

void fade(DisplayObject& object, double alpha, double seconds, double delay, std::function<void()> onComplete) {
    platform().tweens().tweenProperty(
        object, "alpha", alpha,
        {.time = seconds, .delay = delay, .easing = Easing::Linear, .onComplete = std::move(onComplete)});
}

void playTo(FrameClip& clip, int frame) {
    // The time follows from the distance, so clips play at the same speed from wherever they are:
    // frame 1 to frame 16 takes 15 / 30 = 0.5 s, and a clip turned back halfway needs only the
    // time for the frames it has covered.
    platform().tweens().tweenFrame(clip, frame, {.time = std::abs(frame - clip.currentFrame()) / BUTTON_FRAME_RATE});
}

/// By value, because a menu callback may replace itself.
void notify(Function callback, ValueList arguments) { // NOLINT(performance-unnecessary-value-param)
    if (callback) {
        callback(arguments);
    }
}

} // namespace

UIManager::UIManager(DisplayContainer& layer) : container(&layer) {
    platform().tweens().registerKinds({TweenKind::Color, TweenKind::Display, TweenKind::Filter, TweenKind::Text});
    // Locked in the same way as a disabled menu, since the skin lies right where the mouse points.
    EngineUtils::setLock(userCursorSkinContainer, true);
    Stage& stage = platform().stage();
    listeners_.push_back(stage.onMouseLeave.connect([this] { mouseLeft(); }));
    listeners_.push_back(stage.onMouseOver.connect([this](const MouseEvent&) { mouseCameOver(); }));
    // This and the next listener have no effect until a cursor of that name is registered, because
    // `setCursor` ignores unknown names.
    listeners_.push_back(stage.onMouseDown.connect([this](const MouseEvent&) { setCursor("arrow_down"); }));
    listeners_.push_back(stage.onMouseUp.connect([this](const MouseEvent&) { setCursor("arrow"); }));
}

void UIManager::addMenu(FrameClip& clip, const std::string& name) {
    // Only a pointer is kept, so the clip must outlive its entry. A second clip under the same
    // name takes over the lookup, while the first stays in the layer.
    menuArr[name] = &clip;
    clip.visible = false;
    container->addChild(clip);
}

FrameClip* UIManager::getMenu(std::string_view name) const {
    const auto found = menuArr.find(name);
    return found == menuArr.end() ? nullptr : found->second;
}

void UIManager::showMenu(std::string name) {
    // An unknown name makes `currentMenu` null but is still recorded, and the callback still runs.
    // Both pairs are set before it, so after "main" a call with "shop" lets it see "shop" as
    // current and "main" as last.
    lastMenu = std::exchange(currentMenu, getMenu(name));
    lastMenuName = std::exchange(currentMenuName, std::move(name));
    notify(showMenu_callback, showMenu_callback_args);
}

void UIManager::hideMenu(std::string name) { // NOLINT(performance-unnecessary-value-param): it may be one of our own
    lastMenu = getMenu(name);
    lastMenuName = name;
    notify(hideMenu_callback, hideMenu_callback_args);
    // Compared only after the callback, which may itself show another menu. If hiding "main" makes
    // it show "shop", the current name is now "shop" and must not be cleared.
    if (currentMenuName == name) {
        currentMenu = nullptr;
        currentMenuName.clear();
    }
}

void UIManager::setMenuEnable(std::string_view name, bool enabled) {
    if (FrameClip* menu = getMenu(name)) {
        EngineUtils::setLock(*menu, !enabled);
    }
}

void UIManager::registerCursor(const std::string& name, std::vector<std::shared_ptr<PixelBuffer>> imageArr,
                               double frameRate, Point hotSpot) {
    platformCursors().registerCursor(name, {std::move(imageArr), frameRate, hotSpot});
    // Registering a name again must not list it twice.
    if (!knowsCursor(name)) {
        cursors.push_back(name);
    }
}

void UIManager::unregisterCursor(std::string_view name) {
    std::erase(cursors, name);
    platformCursors().unregisterCursor(name);
}

void UIManager::setCursor(std::string_view name) {
    if (knowsCursor(name)) {
        platformCursors().setCurrent(name);
    }
}

bool UIManager::knowsCursor(std::string_view name) const {
    return std::ranges::find(cursors, name) != cursors.end();
}

void UIManager::setUserCursor(FrameClip* clip) {
    EngineUtils::removeChildren(userCursorSkinContainer);
    userCursorSkin = clip;
    if (clip) {
        userCursorSkinContainer.addChild(*clip);
        // It stays out of sight unless it is the cursor that shows now.
        clip->visible = cursorEnabled && !cursorIsDefault && isMouseLeave == MOUSE_IS_OVER;
    }
    // Comes after `userCursorSkin` is set, because without a skin the container is only taken off
    // its parent.
    placeSkinContainer();
}

void UIManager::placeSkinContainer() {
    // Taken out first, so that the layer's index is counted without it: a layer at index 2 puts
    // the skin at 3, directly above. Repeating this in `showUserCursor` allows for a layer that
    // has moved since.
    userCursorSkinContainer.removeFromParent();
    if (!userCursorSkin) {
        return;
    }
    if (DisplayContainer* parent = container->parent()) {
        parent->addChildAt(userCursorSkinContainer, parent->getChildIndex(*container) + 1);
    } else {
        platform().stage().addChild(userCursorSkinContainer);
    }
}

void UIManager::showUserCursor() {
    cursorIsDefault = false;
    placeSkinContainer();
    setSkinFollowing(true);
    updateCursorSkin();
}

void UIManager::showDefaultCursor() {
    cursorIsDefault = true;
    setSkinFollowing(false);
    updateCursorSkin();
}

void UIManager::setCursorEnable(bool b) {
    // Setting the value it already has changes nothing. Otherwise the default cursor is simply
    // switched, while a user cursor also stops or resumes following the mouse.
    if (std::exchange(cursorEnabled, b) == b) {
        return;
    }
    if (cursorIsDefault) {
        setPlatformCursorVisible(b);
    } else {
        setSkinFollowing(b);
        updateCursorSkin();
    }
}

void UIManager::setSkinFollowing(bool follows) {
    // Following ends by putting an empty connection in the place of the running one.
    skinFollowing_ =
        follows ? platform().stage().onEnterFrame.connect([this] { updateCursorPosition(); }) : Connection();
}

void UIManager::updateCursorPosition() {
    // Without an input manager or a skin the frame passes with nothing moved.
    if (const InputManager* input = InputManager::instance; input && userCursorSkin) {
        userCursorSkin->setPosition(input->stageMouseX, input->stageMouseY);
    }
}

void UIManager::updateCursorSkin() {
    const bool isOverStage = isMouseLeave == MOUSE_IS_OVER;
    const bool skinShows = userCursorSkin && cursorEnabled && !cursorIsDefault && isOverStage;
    // An enabled skin is left as it is while the mouse is elsewhere.
    if (userCursorSkin && (isOverStage || !cursorEnabled)) {
        userCursorSkin->visible = skinShows;
    }
    // The platform cursor fills in whenever the skin does not show, for example once the mouse has
    // left the stage. With `cursorEnabled` off, both are hidden.
    setPlatformCursorVisible(cursorEnabled && !skinShows);
}

void UIManager::mouseLeft() {
    // The exchange returns the previous state, so repeated leave events take effect once.
    if (std::exchange(isMouseLeave, MOUSE_HAS_LEFT) == MOUSE_HAS_LEFT) {
        return;
    }
    if (userCursorSkin) {
        updateCursorSkin();
    }
    // Goes to the platform directly and so does not depend on "arrow" being among the registered
    // names.
    platformCursors().setCurrent("arrow");
}

void UIManager::mouseCameOver() {
    // Only the first event after a leave counts; further ones find the state already set.
    if (std::exchange(isMouseLeave, MOUSE_IS_OVER) != MOUSE_IS_OVER && userCursorSkin) {
        updateCursorSkin();
    }
}

void UIManager::show(DisplayObject& object, double t, bool removable, double d) {
    // Visible at once even if a delay is given, as the fade itself works on alpha alone.
    object.visible = true;
    if (removable && !container->contains(object)) {
        container->addChild(object);
    }
    fade(object, 1, t, d, nullptr);
}

void UIManager::hide(DisplayObject& object, double t, bool removable, double d) {
    // The object stays visible and in place until the fade has ended. It is then removed only if
    // the layer is still its parent, so one that has been moved elsewhere meanwhile stays there.
    fade(object, 0, t, d, [&object, removable, layer = DisplayHandle(container)] {
        object.visible = false;
        if (removable && object.parent() == layer.get()) {
            object.removeFromParent();
        }
    });
}

void UIManager::btnInit(FrameClip& clip, MouseHandler onClick, MouseHandler onRollOver, MouseHandler onRollOut) {
    clip.mouseChildren = false;
    clip.buttonMode = true;
    clip.useHandCursor = true;

    // Sweeps out connections that have ended, so the list does not keep growing as buttons come
    // and go.
    std::erase_if(listeners_, [](const Connection& listener) { return !listener.isConnected(); });
    const auto attach = [this](Signal<const MouseEvent&>& signal, MouseHandler handler) {
        // A handler that was not given is not connected, so any of the three may be left empty.
        if (handler) {
            listeners_.push_back(signal.connect(std::move(handler)));
        }
    };
    attach(clip.onClick, std::move(onClick));
    attach(clip.onMouseOver, std::move(onRollOver));
    attach(clip.onMouseOut, std::move(onRollOut));
}

void UIManager::mouseOverListener(const MouseEvent& event) {
    // Events whose target is not a `FrameClip` are ignored.
    if (auto* clip = dynamic_cast<FrameClip*>(event.target)) {
        playForward(*clip);
    }
}

void UIManager::mouseOutListener(const MouseEvent& event) {
    if (auto* clip = dynamic_cast<FrameClip*>(event.target)) {
        playBackward(*clip);
    }
}

void UIManager::playForward(FrameClip& clip) {
    // Frames count from 1, so the last one has the number `totalFrames()` and `playBackward`
    // returns to 1.
    playTo(clip, clip.totalFrames());
}

void UIManager::playBackward(FrameClip& clip) {
    playTo(clip, 1);
}

std::string UIManager::getTimeFormat(int milliseconds) {
    return EngineUtils::getFullTimeFormat(milliseconds);
}

} // namespace pelvorn
