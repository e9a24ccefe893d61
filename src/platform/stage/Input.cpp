/*
 * Turns queued input into touch, mouse, key and window signals on the stage. Callers only change
 * `queue_`; `deliver` later takes the events in order, and `mustWait` sends each either to
 * `dispatch` or to `heldBack_` for the next call. What is down is kept in `contacts_`, and the
 * contact that acts as the mouse, at most one, is also passed on to `mouse_`. Keys and text go to
 * the object with the stage's focus.
 */
#include "platform/stage/Input.h"

#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"

#include <algorithm>

namespace pelvorn {

Input::Input(Stage& stage, ScenePointer& scene) : stage_(stage), mouse_(stage, scene) {
    constexpr std::size_t USUAL_MOST = 64;
    for (auto* events : {&queue_, &delivering_, &heldBack_}) {
        events->reserve(USUAL_MOST);
    }
}

void Input::queuePointer(Kind kind, Source source, Point position) {
    // A fast mouse reports many times in a frame, and only where it ends up matters.
    if (kind == Kind::Move && !queue_.empty() && queue_.back().kind == kind && queue_.back().source == source) {
        queue_.pop_back();
    }
    queue_.push_back({kind, source, position});
}

void Input::deliver() {
    // The flag stands for a press made in this very call, so it must fall before the loop below;
    // only then can a release held back last time pass.
    for (Contact& contact : contacts_) {
        contact.pressedThisFrame = false;
    }
    // Held events are older and go first. Both lists are emptied before any listener runs, so
    // input queued by a listener waits for the next call.
    delivering_.assign(heldBack_.begin(), heldBack_.end());
    delivering_.insert(delivering_.end(), queue_.begin(), queue_.end());
    heldBack_.clear();
    queue_.clear();
    for (const Event& event : delivering_) {
        if (mustWait(event)) {
            heldBack_.push_back(event);
        } else {
            dispatch(event);
        }
    }
}

bool Input::mustWait(const Event& event) {
    // Other events also have an empty source, which equals MOUSE, so they must pass before sources
    // are compared.
    if (!event.isPointer()) {
        return false;
    }
    const Contact* contact = contactOf(event.source);
    // Once one event of a source waits, its later ones wait too, to keep their order. Press,
    // release, press, release in one frame become press; then release, press; then release.
    return (event.kind == Kind::Release && contact && contact->pressedThisFrame) ||
           std::ranges::count(heldBack_, event.source, &Event::source) > 0;
}

void Input::dispatch(const Event& event) {
    switch (event.kind) {
    case Kind::Press:
        return press(event.source, event.position);
    case Kind::Move:
        return move(event.source, event.position);
    case Kind::Release:
        return release(event.source);
    case Kind::Leave:
        return leave();
    case Kind::Wheel:
        return mouse_.turnWheel(event.number);
    case Kind::KeyDown:
    case Kind::KeyUp:
        return sendKey(event.number, event.kind == Kind::KeyDown);
    case Kind::Text:
        return sendText(event.text);
    case Kind::Activate:
    case Kind::Deactivate:
        return setActive(event.kind == Kind::Activate);
    case Kind::Close:
        return stage_.onClose.emit();
    }
}

Input::Contact* Input::contactOf(Source source) {
    // A free slot has an empty source, just like the mouse, so `down` must be tested too.
    const auto isHeld = [source](const Contact& contact) { return contact.down && contact.source == source; };
    const auto found = std::ranges::find_if(contacts_, isHeld);
    return found == contacts_.end() ? nullptr : &*found;
}

bool Input::isMouseHeld() const {
    return std::ranges::any_of(contacts_, &Contact::actsAsMouse);
}

void Input::announce(const Signal<const TouchEvent&>& signal, const Contact& contact) const {
    if (contact.announced) {
        // The slot's index is the touch number, so `contact` must be the element of `contacts_`
        // itself, not a copy.
        signal.emit({static_cast<int>(&contact - contacts_.data()), contact.position.x, contact.position.y});
    }
}

void Input::press(Source source, Point position) {
    const auto contact = std::ranges::find(contacts_, false, &Contact::down);
    if (contactOf(source) || contact == contacts_.end()) {
        move(source, position);
        return;
    }
    // A finger gets the mouse's part only when nothing is down. If the first of two lifts, a third
    // does not inherit it.
    const bool actsAsMouse = source == MOUSE ? !isMouseHeld() : std::ranges::none_of(contacts_, &Contact::down);
    *contact = {.down = true,
                .source = source,
                .position = position,
                .actsAsMouse = actsAsMouse,
                .announced = !mouse_.modal(),
                .pressedThisFrame = true};
    announce(stage_.onTouchBegin, *contact);
    if (actsAsMouse) {
        mouse_.press(position);
    }
}

void Input::move(Source source, Point position) {
    Contact* contact = contactOf(source);
    if (contact) {
        contact->position = position;
        announce(stage_.onTouchMove, *contact);
    }
    if (contact ? contact->actsAsMouse : source == MOUSE && !isMouseHeld()) {
        mouse_.move(position);
    }
}

void Input::release(Source source) {
    if (Contact* contact = contactOf(source); contact && lift(*contact)) {
        mouse_.release();
    }
}

void Input::leave() {
    if (!isMouseHeld()) {
        mouse_.leave();
    }
}

bool Input::lift(Contact& contact) {
    announce(stage_.onTouchEnd, contact);
    return std::exchange(contact, {}).actsAsMouse;
}

void Input::setActive(bool active) {
    if (!active) {
        // Held releases have nothing left to end, and a held press must not start a touch
        // afterwards.
        heldBack_.clear();
        for (Contact& contact : contacts_) {
            if (lift(contact)) {
                mouse_.cancel();
            }
        }
    }
    if (std::exchange(active_, active) != active) {
        (active ? stage_.onActivate : stage_.onDeactivate).emit();
    }
}

void Input::sendKey(int code, bool isDown) {
    KeyEvent event{code};
    const DisplayHandle focused(stage_.focus());
    for (DisplayObject* object = focused.get() ? focused.get() : &stage_; object && !event.stopped;) {
        // The parent is noted before the listeners run, since they may remove or destroy the
        // object.
        const DisplayHandle next(object->parent());
        (isDown ? object->onKeyDown : object->onKeyUp).emitUntil([&event] { return event.stopped; }, event);
        object = next.get();
    }
    if (isDown) {
        // Text after a prevented key down is dropped once; `sendText` resets the flag even without
        // a field.
        lastKeyPrevented_ = event.defaultPrevented;
        if (auto* field = dynamic_cast<TextField*>(focused.get()); field && !event.defaultPrevented) {
            field->edit(code);
        }
    }
}

void Input::sendText(const std::string& text) {
    const bool prevented = std::exchange(lastKeyPrevented_, false);
    if (auto* field = dynamic_cast<TextField*>(stage_.focus()); field && !prevented) {
        field->type(text);
    }
}

} // namespace pelvorn
