/*
 * Makes the interface's sound sources in `init`, which must run before any of them is played. Coin
 * ticks take turns over a ring of sources with the same sound, so that quick ticks need not share
 * one source.
 */
#include "game/components/gui/base/GuiSounds.h"

#include "game/components/gui/base/GuiMath.h"
#include "platform/Assets.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr double COIN_TICK_LEVEL = 0.2;

std::unique_ptr<AudioSource> createSource(std::string_view soundName, double volumeLevel = 1) {
    auto source = std::make_unique<AudioSource>(platform().assets().sound(soundName));
    source->pauseEnabled = false;
    source->volumeLevel = volumeLevel;
    return source;
}

} // namespace

void GuiSounds::init() {
    clickAS = createSource("sfx_gui_click");
    scrollAS = createSource("sfx_gui_scroll");
    lockoffAS = createSource("sfx_gui_buy");
    coinAS = createSource("sfx_gui_coin");
    std::ranges::generate(coinASArr, [] { return createSource("sfx_gui_coin", COIN_TICK_LEVEL); });
}

void GuiSounds::playCoinTick() {
    // Scripts may write the index, so one out of range falls back to the first source. In a ring
    // of 3, an index of 2 plays the last source and wraps to 0, while 7 plays the first and leaves
    // 1.
    const int turn = hasIndex(coinASArr, coinASArrId) ? coinASArrId : 0;
    coinASArr[turn]->play();
    coinASArrId = (turn + 1) % coinASArrLen;
}

const MemberTable& GuiSounds::recordMembers() {
    static const MemberTable table = Members<GuiSounds>("GuiSounds")
                                         .field("clickAS", &GuiSounds::clickAS)
                                         .field("scrollAS", &GuiSounds::scrollAS)
                                         .field("lockoffAS", &GuiSounds::lockoffAS)
                                         .field("coinAS", &GuiSounds::coinAS)
                                         .field("coinASArr", &GuiSounds::coinASArr)
                                         .field("coinASArrId", &GuiSounds::coinASArrId)
                                         .constant("coinASArrLen", coinASArrLen);
    return table;
}

} // namespace pelvorn
