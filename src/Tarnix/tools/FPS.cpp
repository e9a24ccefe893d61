#include "Tarnix/tools/FPS.h"

#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/stage/FrameRateOverlay.h"
#include "platform/stage/Stage.h"

#include <fmt/core.h>

namespace pelvorn {

namespace {

constexpr TextStyle STYLE{.textColor = 0xFFFF00, .fontSize = 10, .autoSize = true};
constexpr double BYTES_PER_MEGABYTE = 1048576;

} // namespace

FPS::FPS(int framesPerReading) : updateTime(framesPerReading) {
    mouseEnabled = false;
    mouseChildren = false;
    static_cast<TextStyle&>(label) = STYLE;
    label.selectable = false;
    addChild(label);
    added_ = onAddedToStage.connect([this] { counting_ = stage()->onEnterFrame.connect([this] { countFrame(); }); });
    removed_ = onRemovedFromStage.connect([this] { counting_.disconnect(); });
}

void FPS::countFrame() {
    const double now = platform().host().milliseconds();
    if (frames_ == 0) {
        startMilliseconds_ = now;
        frames_ = 1;
    } else if (frames_ >= updateTime) {
        const int rate = toInt(frames_ * 1000.0 / (now - startMilliseconds_));
        label.setText(fmt::format("{}fps\n{} mb", rate, formatNumber(processMemoryBytes() / BYTES_PER_MEGABYTE)));
        frames_ = 0;
    } else {
        ++frames_;
    }
}

} // namespace pelvorn
