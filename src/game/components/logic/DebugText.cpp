/*
 * Keeps a bounded text of developer messages and copies it to an on-screen field on request.
 * Printing touches only the desired text; `updateDebugOverlay` compares it with the shown text and
 * redraws on a difference, so many prints between two updates cost one redraw. The stopwatch
 * reports through the same text and holds one step at a time.
 */
#include "game/components/logic/DebugText.h"

#include "game/components/logic/StageMetrics.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"

#include <fmt/core.h>

namespace pelvorn {

namespace {

constexpr std::size_t TEXT_LIMIT = std::size_t{64} * 1024;

int clockReading() {
    return toInt(platform().host().milliseconds());
}

} // namespace

DebugText::DebugText() {
    debug_tf_str_desired.reserve(TEXT_LIMIT);
}

DebugText::~DebugText() = default;

void DebugText::debugPrint(std::string_view str) {
    // Besides keeping just the tail of a huge message, this guard stops the unsigned subtraction
    // below from wrapping round.
    if (str.size() >= TEXT_LIMIT) {
        debug_tf_str_desired = str.substr(str.size() - TEXT_LIMIT);
        return;
    }
    // One character is set aside for the line break. A message of 100 leaves room for 65,435 old
    // characters, and 65,435 + 1 + 100 is exactly the limit of 65,536.
    const std::size_t room = TEXT_LIMIT - str.size() - 1;
    if (debug_tf_str_desired.size() > room) {
        debug_tf_str_desired.erase(0, debug_tf_str_desired.size() - room);
    }
    debug_tf_str_desired += '\n';
    debug_tf_str_desired += str;
}

void DebugText::startProcProf(std::string name) {
    processTime = clockReading();
    processName = std::move(name);
    debugPrint(fmt::format("###start process {}...", processName));
}

void DebugText::endProcProf() {
    const double seconds = (static_cast<double>(clockReading()) - processTime) * 0.001;
    debugPrint(fmt::format("###end process {}: {:g}s", processName, seconds));
}

void DebugText::mc_debug_info(int value) {
    // Besides -1, positive values switch the flag on, and zero or other negatives switch it off.
    mc_debug_info_enabled = value == -1 ? !mc_debug_info_enabled : value > 0;
}

void DebugText::createDebugOverlay() {
    debug_tf_str = debug_tf_str_desired = "build 201807021604 v. " PELVORN_VERSION;
    debug_tf = std::make_unique<TextField>();
    debug_tf->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    debug_tf->multiline = debug_tf->wordWrap = true;
    debug_tf->mouseEnabled = debug_tf->selectable = false;
    debug_tf->setText(debug_tf_str);
    raiseDebugOverlay();
}

void DebugText::raiseDebugOverlay() {
    if (debug_tf) {
        platform().stage().addChild(*debug_tf);
    }
}

void DebugText::updateDebugOverlay() {
    if (debug_tf_enabled && debug_tf && debug_tf_str != debug_tf_str_desired) {
        debug_tf_str = debug_tf_str_desired;
        debug_tf->setText(debug_tf_str);
        debug_tf->scrollToEnd();
    }
}

} // namespace pelvorn
