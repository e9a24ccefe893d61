#pragma once

#include "platform/stage/DisplayObject.h"

namespace pelvorn {

/// A container whose moves take effect at its next `update`, so that a whole frame sees it in one place.
class CameraSprite : public DisplayContainer {
public:
    /// Reads as the current value; what is assigned to it is the desired one.
    class Coordinate {
    public:
        operator double() const { return current_; }
        Coordinate& operator=(double value) {
            desired_ = value;
            return *this;
        }
        Coordinate& operator=(const Coordinate&) = delete;

    private:
        friend CameraSprite;

        double current_ = 0;
        double desired_ = 0;
    };

    /// `x` and `y` hide those of the display object, which follow them.
    Coordinate x;
    Coordinate y;
    Coordinate z;

    void setPosition(double newX, double newY) { x = newX, y = newY; }
    void update();

    const MemberTable& members() const override;
};

} // namespace pelvorn
