#pragma once

namespace pelvorn {

class MemberTable;

/// The drag that turns either carousel, and the speed it leaves behind. Distances are in stage pixels.
struct PointerDrag {
    /// A press landed beside the buttons and has not been released.
    bool isMouseDown = false;
    /// The pointer is over a button, so a press starts no drag.
    bool isMouseOver = false;
    double mouseStartX = 0;
    double mouseStartY = 0;
    double mouseSmoothX = 0;
    double mouseSmoothY = 0;
    /// The way dragged since the press, back and forth.
    double mouseDist = 0;
    /// The move of the last update; after the release, the speed of the fling.
    double mouseVel = 0;
    double mouseVel_abs = 0;

    /// A press that has moved further than this is a drag, not a tap.
    static constexpr double TAP_DISTANCE = 4;

    void begin(double x, double y);
    /// One update of following the pointer along one axis; the move is left in `mouseVel`.
    void followX();
    void followY();
    void setVelocity(double velocity);
    /// Whether the speed carries a ring on by itself.
    bool isFlinging() const;
    /// Ends the drag and forgets the button under the pointer.
    void cancel() { isMouseDown = isMouseOver = false; }

    static const MemberTable& recordMembers();

private:
    void follow(double pointer, double& smooth, double& start);
};

} // namespace pelvorn
