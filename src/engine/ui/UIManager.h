#pragma once

#include "Tarnix/tools/Singleton.h"
#include "platform/stage/FrameClip.h"
#include "platform/stage/PixelBuffer.h"

#include <map>

namespace pelvorn {

/// Cursors, menus, fades and buttons for interfaces on the display list. It is made by `createInstance(container)`.
/// Menus and the cursor skin are borrowed, and must live for as long as the manager uses them.
class UIManager : public Singleton<UIManager> {
public:
    using MouseHandler = std::function<void(const MouseEvent&)>;

    static constexpr double FADE_SECONDS = 0.2;

    DisplayContainer* container;
    /// The platform's cursor is chosen, not the skin.
    bool cursorIsDefault = true;
    bool cursorEnabled = true;
    FrameClip* userCursorSkin = nullptr;
    FrameClip* currentMenu = nullptr;
    std::string currentMenuName;
    FrameClip* lastMenu = nullptr;
    std::string lastMenuName;
    /// Showing and hiding a menu is only bookkeeping: these make it visible or not.
    Function showMenu_callback;
    ValueList showMenu_callback_args;
    Function hideMenu_callback;
    ValueList hideMenu_callback_args;
    /// -1 until it is known, 0 while the mouse is over the stage, 1 after it has left.
    int isMouseLeave = -1;
    /// While there is a skin, this lies right above `container`, or on top of the stage when that has no parent.
    DisplayContainer userCursorSkinContainer;
    std::map<std::string, FrameClip*, std::less<>> menuArr;

    void reset() {}

    /// Adds the clip to the container, hidden.
    void addMenu(FrameClip& clip, const std::string& name);
    /// Null for an unknown name.
    FrameClip* getMenu(std::string_view name) const;
    /// Only keep book of the current and the last menu and call back: showing and hiding is left to the callbacks,
    /// so a name without a menu is kept as well, with a null clip.
    void showMenu(std::string name);
    void hideMenu(std::string name);
    /// Ignores an unknown name.
    void setMenuEnable(std::string_view name, bool enabled);

    void registerCursor(const std::string& name, std::vector<std::shared_ptr<PixelBuffer>> imageArr,
                        double frameRate = 0, Point hotSpot = {});
    void unregisterCursor(std::string_view name);
    /// An unknown name is ignored.
    void setCursor(std::string_view name);

    void setUserCursor(FrameClip* clip = nullptr);
    void showUserCursor();
    void showDefaultCursor();
    void setCursorEnable(bool b);
    void updateCursorPosition();
    void updateCursorSkin();

    /// Fade over `t` seconds after `d` seconds. A `removable` object joins the container and leaves it again.
    void show(DisplayObject& object, double t = FADE_SECONDS, bool removable = true, double d = 0);
    void hide(DisplayObject& object, double t = FADE_SECONDS, bool removable = true, double d = 0);

    /// Makes the clip a button. The handlers are called for as long as both the clip and the manager live.
    void btnInit(FrameClip& clip, MouseHandler onClick, MouseHandler onRollOver = nullptr,
                 MouseHandler onRollOut = nullptr);
    /// Handlers that play the clip under the mouse forward and back.
    static void mouseOverListener(const MouseEvent& event);
    static void mouseOutListener(const MouseEvent& event);
    /// To the last and to the first frame, at 30 frames per second.
    static void playForward(FrameClip& clip);
    static void playBackward(FrameClip& clip);

    /// 65432 gives "01:05:432".
    static std::string getTimeFormat(int milliseconds);

private:
    friend Singleton;
    explicit UIManager(DisplayContainer& layer);

    bool knowsCursor(std::string_view name) const;
    void mouseLeft();
    void mouseCameOver();
    void setSkinFollowing(bool follows);
    void placeSkinContainer();

    std::vector<std::string> cursors{"arrow", "button", "hand", "ibeam"};
    std::vector<Connection> listeners_;
    Connection skinFollowing_;
};

} // namespace pelvorn
