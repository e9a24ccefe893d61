/*
 * Counts a stage's frames and shows their rate and the process memory in a text panel. attach()
 * must come before show(), which does nothing without a living attachment point. The connection to
 * the frame signal drives the counting and also tells whether the panel is shown.
 */
#include "platform/stage/FrameRateOverlay.h"

#include "platform/Platform.h"
#include "platform/stage/Stage.h"

#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

namespace pelvorn {

namespace {

constexpr double REPORT_MILLISECONDS = 500;
constexpr double BYTES_PER_MEGABYTE = 1 << 20;
constexpr TextStyle PANEL_STYLE{
    .textColor = 0x9CF59C, .fontSize = 13, .background = true, .backgroundColor = 0x14141E, .autoSize = true};

} // namespace

double processMemoryBytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // When the file cannot be read, both counts stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void FrameRateOverlay::attach(Stage& stage, DisplayContainer& attachmentPoint) {
    hide();
    stage_ = &stage;
    attachmentPoint_ = &attachmentPoint;
    static_cast<TextStyle&>(panel_) = PANEL_STYLE;
    panel_.mouseEnabled = false;
}

void FrameRateOverlay::show() {
    // The cast holds because attach() accepts nothing but a DisplayContainer.
    auto* attachmentPoint = static_cast<DisplayContainer*>(attachmentPoint_.get());
    if (attachmentPoint && !isShown()) {
        attachmentPoint->addChild(panel_);
        counting_ = stage_->onEnterFrame.connect([this] { countFrame(); });
        // Starts a fresh interval, so that time spent hidden does not enter the rate.
        report(0);
    }
}

void FrameRateOverlay::hide() {
    counting_.disconnect();
    panel_.removeFromParent();
}

void FrameRateOverlay::countFrame() {
    ++frames_;
    if (const double elapsed = platform().host().milliseconds() - countingSince_; elapsed >= REPORT_MILLISECONDS) {
        // 30 frames in 600 ms give 30 * 1000 / 600 = 50.
        report(frames_ * 1000 / elapsed);
    }
}

void FrameRateOverlay::report(double framesPerSecond) {
    panel_.setText(fmt::format("{:.0f} fps\n{:.1f} MB", framesPerSecond, processMemoryBytes() / BYTES_PER_MEGABYTE));
    frames_ = 0;
    countingSince_ = platform().host().milliseconds();
}

} // namespace pelvorn
