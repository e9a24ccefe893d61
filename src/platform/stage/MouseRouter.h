#pragma once

#include "platform/stage/DisplayObject.h"

namespace pelvorn {

class ScenePointer;

/// Tells first the GPU scene and then the display list what the mouse does.
class MouseRouter {
public:
    MouseRouter(Stage& stage, ScenePointer& scene) : stage_(stage), scene_(scene) {}

    Point position() const { return position_; }
    /// The topmost modal object that shows, if any.
    DisplayObject* modal() const;

    void move(Point position);
    void press(Point position);
    void release();
    /// The mouse is off the stage; a press in progress will not click.
    void leave();
    /// Leaves, and ends the press in progress.
    void cancel();
    void turnWheel(int notches);

private:
    using MouseSignal = Signal<const MouseEvent&> DisplayObject::*;

    DisplayObject& objectUnderMouse() const;
    void hover(DisplayObject* object);
    void bubble(MouseSignal signal, DisplayObject* target, int delta = 0) const;

    Stage& stage_;
    ScenePointer& scene_;
    Point position_;
    DisplayHandle hovered_;
    DisplayHandle pressed_;
    /// The press in progress began while no modal object showed.
    bool stageSawPress_ = false;
};

} // namespace pelvorn
