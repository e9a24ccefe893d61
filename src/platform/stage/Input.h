#pragma once

#include "platform/stage/Geometry.h"
#include "platform/stage/MouseRouter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pelvorn {

/// The one road by which input reaches the stage, from a window or a script. Positions are stage pixels, and all of
/// it takes effect at the start of the next frame.
///
/// The first finger on an empty screen also acts as the mouse, and the mouse button also acts as a finger. A release
/// waits until one frame has seen its press. Within one press the order is: touch, GPU scene, display list, stage.
class Input {
public:
    static constexpr int MAX_TOUCH_POINTS = 10;

    Input(Stage& stage, ScenePointer& scene);

    /// `finger` is any number that tells the fingers apart.
    void pressFinger(std::int64_t finger, double x, double y) { queuePointer(Kind::Press, finger, Point{x, y}); }
    void moveFinger(std::int64_t finger, double x, double y) { queuePointer(Kind::Move, finger, Point{x, y}); }
    void releaseFinger(std::int64_t finger) { queuePointer(Kind::Release, finger, {}); }

    void pressMouse(double x, double y) { queuePointer(Kind::Press, MOUSE, Point{x, y}); }
    void moveMouse(double x, double y) { queuePointer(Kind::Move, MOUSE, Point{x, y}); }
    void releaseMouse() { queuePointer(Kind::Release, MOUSE, {}); }
    /// The mouse left the window. A press in progress goes on until its release.
    void leaveMouse() { queuePointer(Kind::Leave, MOUSE, {}); }
    void turnWheel(int notches) { queue_.push_back({.kind = Kind::Wheel, .number = notches}); }

    void key(int code, bool isDown) {
        queue_.push_back({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .number = code});
    }
    void typeText(std::string text) { queue_.push_back({.kind = Kind::Text, .text = std::move(text)}); }

    /// The stage starts active, and only changes are passed on. Losing the focus releases all fingers without a click.
    void focus(bool hasFocus) { queue_.push_back({.kind = hasFocus ? Kind::Activate : Kind::Deactivate}); }
    void close() { queue_.push_back({.kind = Kind::Close}); }

    /// The platform calls this at the start of every frame.
    void deliver();

    bool isActive() const { return active_; }
    Point mousePosition() const { return mouse_.position(); }

private:
    enum class Kind { Press, Move, Release, Leave, Wheel, KeyDown, KeyUp, Text, Activate, Deactivate, Close };

    /// A finger's number, or nothing for the mouse.
    using Source = std::optional<std::int64_t>;
    static constexpr Source MOUSE = std::nullopt;

    struct Event {
        Kind kind;
        Source source = {};
        Point position = {};
        int number = 0;
        std::string text = {};

        bool isPointer() const { return kind <= Kind::Leave; }
    };

    /// A finger, or the mouse button, that is down.
    struct Contact {
        bool down = false;
        Source source;
        Point position;
        bool actsAsMouse = false;
        /// False when a modal object took the press.
        bool announced = false;
        bool pressedThisFrame = false;
    };

    void queuePointer(Kind kind, Source source, Point position);
    bool mustWait(const Event& event);
    void dispatch(const Event& event);
    Contact* contactOf(Source source);
    bool isMouseHeld() const;
    void announce(const Signal<const TouchEvent&>& signal, const Contact& contact) const;
    void press(Source source, Point position);
    void move(Source source, Point position);
    void release(Source source);
    void leave();
    /// Ends the touch and tells whether it acted as the mouse.
    bool lift(Contact& contact);
    void setActive(bool active);
    void sendKey(int code, bool isDown);
    void sendText(const std::string& text);

    Stage& stage_;
    MouseRouter mouse_;
    std::vector<Event> queue_;
    std::vector<Event> delivering_;
    std::vector<Event> heldBack_;
    std::array<Contact, MAX_TOUCH_POINTS> contacts_;
    bool active_ = true;
    bool lastKeyPrevented_ = false;
};

} // namespace pelvorn
