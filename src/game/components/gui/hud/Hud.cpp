/*
 * Gathers the counters, the heat bar and the control pictures under one node, so that a single
 * flag shows or hides them all. Showing the page resets each part, and updates reach the parts
 * only while it is visible.
 */
#include "game/components/gui/hud/Hud.h"

#include "game/components/logic/LogicComponent.h"
#include "platform/script/Members.h"

namespace pelvorn {

Hud::Hud(GuiScene& scene, ControlFade& fade, LogicComponent& logic)
    : kills(scene, logic), heat(scene, logic), coins(scene, logic), scene_(scene), logic_(logic),
      controls_(scene, fade) {}

// The common node comes first, because every part hangs its own nodes on it.
void Hud::init() {
    hud_node = scene_.createNode(0, 0, scene_.guiNode);
    kills.init(*hud_node);
    heat.init(*hud_node);
    coins.init(*hud_node);
    controls_.init(*hud_node);
}

void Hud::show() {
    hud_visible = hud_node->visible = true;
    controls_.reset();
    heat.hud_heatBarUpdate();
    logic_.bonusHeatFreezeReset();
    kills.reset();
    coins.reset();
}

void Hud::hide() {
    hud_visible = hud_node->visible = false;
}

void Hud::update() {
    if (!hud_visible) {
        return;
    }
    controls_.update();
    // The kill pulse moves only while the controls fade, so it waits for the first input after a
    // reset.
    if (controls_.isFading()) {
        kills.updatePulse();
    }
    // The bar reports its last blink, and the freeze is ended through the logic rather than on the
    // bar alone.
    if (heat.updateFreeze()) {
        logic_.bonusHeatFreezeReset();
    }
    coins.updatePulse();
}

const MemberTable& Hud::recordMembers() {
    static const MemberTable table = Members<Hud>("Hud")
                                         .include(&Hud::kills)
                                         .include(&Hud::heat)
                                         .include(&Hud::coins)
                                         .include(&Hud::controls_)
                                         .field("hud_node", &Hud::hud_node)
                                         .field("hud_visible", &Hud::hud_visible);
    return table;
}

} // namespace pelvorn
