#pragma once

#include "platform/services/overlays/Overlay.h"

namespace pelvorn {

/// The game's own advertisement, marked as one. A tap anywhere closes it.
class AdCard : public Overlay {
public:
    AdCard(Stage& stage, const Phrasebook& phrases, std::function<void()> onClosed);

private:
    void drawRays(Point centre);
    void drawTarget(Point centre);
    void drawCoin(Point centre, double radius);
    void addSlogan();
};

} // namespace pelvorn
