#pragma once

#include "platform/Signal.h"

#include <vector>

namespace pelvorn {

class MemberTable;
class WorldCarousel;
struct PageState;
struct PointerDrag;
struct StageMetrics;

/// Turns presses beside the buttons into drags, and a tap near a side of the main menu into a step of the carousel.
class StageListeners {
public:
    StageListeners(PointerDrag& drag, const PageState& state, const StageMetrics& stage, WorldCarousel& carousel)
        : drag_(drag), state_(state), stage_(stage), carousel_(carousel) {}

    /// Listens for as long as it lives.
    void listen();

    static const MemberTable& recordMembers();

private:
    void mouseDownListener(double stageX, double stageY);
    void mouseUpListener(double stageX, double stageY);
    void mouseLeaveListener();

    PointerDrag& drag_;
    const PageState& state_;
    const StageMetrics& stage_;
    WorldCarousel& carousel_;
    Connection press_, release_, leave_;
};

} // namespace pelvorn
