/*
 * Finds the object under the mouse and sends it events that climb through its parents. `move` is
 * the base step: it stores the position, tells the GPU scene and updates `hovered_`; `press` and
 * `release` run it first, so that they act on the display list as it is now. A showing modal
 * object limits the search to itself, ends the climb and keeps the scene out. Objects are
 * remembered by handles, because listeners may destroy them between two steps.
 */
#include "platform/stage/MouseRouter.h"

#include "platform/Reversed.h"
#include "platform/gpu/ScenePointer.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"

namespace pelvorn {

namespace {

DisplayObject* topmostModalIn(DisplayObject& object) {
    if (!object.visible) {
        return nullptr;
    }
    for (DisplayObject* child : Reversed{object.children()}) {
        // Children are asked first, from the top down, so a modal object inside another modal one
        // wins.
        if (DisplayObject* modal = topmostModalIn(*child)) {
            return modal;
        }
    }
    return object.modal ? &object : nullptr;
}

/// The topmost object at a point of `object`'s own coordinates that receives the mouse.
DisplayObject* pick(DisplayObject& object, Point point) {
    const auto* container = dynamic_cast<DisplayContainer*>(&object);
    if (!container || !container->mouseChildren) {
        return object.mouseEnabled && object.covers(point) ? &object : nullptr;
    }
    for (DisplayObject* child : Reversed{object.children()}) {
        // A matrix without an inverse, such as one with scale 0, leaves no point to hit.
        const auto toChild = child->matrix().inverted();
        DisplayObject* picked = child->visible && toChild ? pick(*child, toChild->apply(point)) : nullptr;
        if (picked && !picked->isArtwork()) {
            return picked;
        }
        // Artwork is not a target itself: its container answers for it, or the search goes on
        // below if that container takes no mouse.
        if (picked && object.mouseEnabled) {
            return &object;
        }
    }
    return nullptr;
}

bool takesText(const DisplayObject* object) {
    const auto* field = dynamic_cast<const TextField*>(object);
    return field && (field->selectable || field->isInput);
}

std::string_view cursorOver(const DisplayObject* object) {
    for (const DisplayObject* above = object; above; above = above->parent()) {
        if (above->buttonMode && above->useHandCursor) {
            return "button";
        }
    }
    return takesText(object) ? "ibeam" : "arrow";
}

} // namespace

DisplayObject* MouseRouter::modal() const {
    return topmostModalIn(stage_);
}

DisplayObject& MouseRouter::objectUnderMouse() const {
    DisplayObject* const topModal = modal();
    DisplayObject& root = topModal ? *topModal : stage_;
    DisplayObject* const picked = pick(root, root.globalToLocal(position_));
    return picked ? *picked : root;
}

void MouseRouter::move(Point position) {
    // The position is stored first because the search and the events read it. `release` passes the
    // same one, which refreshes the hover without a move event.
    const bool moved = std::exchange(position_, position) != position;
    if (modal()) {
        scene_.leave();
    } else {
        scene_.move(position.x, position.y);
    }
    hover(&objectUnderMouse());
    if (moved) {
        bubble(&DisplayObject::onMouseMove, hovered_.get());
    }
}

void MouseRouter::press(Point position) {
    move(position);
    // Asked after `move`, whose listeners may have opened or closed a modal object.
    stageSawPress_ = !modal();
    pressed_ = hovered_;
    stage_.setFocus(takesText(pressed_.get()) ? pressed_.get() : nullptr);
    if (stageSawPress_) {
        scene_.press(position.x, position.y);
    }
    bubble(&DisplayObject::onMouseDown, pressed_.get());
}

void MouseRouter::release() {
    move(position_);
    const bool sawPress = std::exchange(stageSawPress_, false);
    const bool captured = modal() != nullptr;
    const DisplayHandle pressed = std::exchange(pressed_, {});
    // If a modal object opened during the press, `move` has already made the scene leave, so only
    // the stage gets the mouse up. A press begun under a modal object that has since closed gives
    // no mouse up.
    if (sawPress && !captured) {
        scene_.release(position_.x, position_.y);
    }
    // The stage hears the end of exactly the presses that it heard begin, whatever came or went in between.
    if (sawPress || captured) {
        bubble(&DisplayObject::onMouseUp, sawPress && captured ? &stage_ : hovered_.get());
    }
    if (pressed.get() == hovered_.get()) {
        bubble(&DisplayObject::onClick, pressed.get());
    }
}

void MouseRouter::leave() {
    scene_.leave();
    // Without a pressed object a later release cannot click. `stageSawPress_` stays as it is,
    // since `cancel` still needs it.
    pressed_ = {};
    hover(nullptr);
    stage_.onMouseLeave.emit();
}

void MouseRouter::cancel() {
    leave();
    DisplayObject* const listener = std::exchange(stageSawPress_, false) ? &stage_ : modal();
    bubble(&DisplayObject::onMouseUp, listener);
}

void MouseRouter::turnWheel(int notches) {
    bubble(&DisplayObject::onMouseWheel, &objectUnderMouse(), notches);
}

void MouseRouter::hover(DisplayObject* object) {
    stage_.cursors().suggest(cursorOver(object));
    if (object != hovered_.get()) {
        const DisplayHandle previous = std::exchange(hovered_, object);
        bubble(&DisplayObject::onMouseOut, previous.get());
        // Read again, since an out listener may have destroyed the new object.
        bubble(&DisplayObject::onMouseOver, hovered_.get());
    }
}

void MouseRouter::bubble(MouseSignal signal, DisplayObject* target, int delta) const {
    const DisplayHandle targetHandle(target);
    MouseEvent event{position_.x, position_.y, target, delta};
    // This never stops the signal; it is a hook that refreshes `event.target` while listeners run.
    const auto forgetDestroyedTarget = [&] {
        event.target = targetHandle.get();
        return false;
    };
    for (DisplayObject* object = target; object;) {
        const DisplayHandle next(object->modal ? nullptr : object->parent());
        (object->*signal).emitUntil(forgetDestroyedTarget, event);
        object = next.get();
    }
}

} // namespace pelvorn
