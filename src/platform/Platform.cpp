/*
 * Builds the platform's parts, runs them once per stage frame and hands out the current instance
 * through a file-level pointer. The constructor sets that pointer and the destructor clears it, so
 * `platform()` throws before the one and after the other. A failure to open an address reaches the
 * player by two paths with the same notice: `openAddress` catches what the host throws at once,
 * and `frame` asks the host for openers that failed later.
 */
#include "platform/Platform.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/gpu/Gpu.h"
#include "platform/services/Services.h"
#include "platform/services/overlays/NoticeBoard.h"
#include "platform/sound/Mixer.h"
#include "platform/stage/Stage.h"
#include "platform/stage/Tweens.h"

#include <algorithm>

namespace pelvorn {

namespace {

Platform* current = nullptr;

constexpr const char* LINK_FAILED = "link_failed";

bool isOutboundAddress(std::string_view address) {
    // The parameter is unsigned so that the bytes of UTF-8 letters, negative in a signed `char`,
    // do not count as control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return (address.starts_with("https://") || address.starts_with("mailto:")) &&
           std::ranges::none_of(address, isControl);
}

} // namespace

// Members are made in the order the class declares them: `gpu_` has to come before `stage_`, which
// takes its pointer, and `phrases_` before `notices_`.
Platform::Platform(Settings settings, Host& host)
    : settings_(std::move(settings)), host_(host), random_(settings_.seed), assets_(std::make_unique<Assets>()),
      tweens_(std::make_unique<Tweens>(host)), mixer_(std::make_unique<Mixer>()), gpu_(std::make_unique<Gpu>(events_)),
      stage_(std::make_unique<Stage>(settings_.stageWidth, settings_.stageHeight, gpu_->pointer())),
      phrases_(std::make_unique<Phrasebook>(*assets_)), notices_(std::make_unique<NoticeBoard>(*this, *phrases_)) {
    if (current) {
        throw std::logic_error("there is already a platform");
    }
    current = this;
    if (settings_.services) {
        services_ = std::make_unique<Services>(*this);
    }
}

Platform::~Platform() {
    // What these hold may still call on the platform as it goes.
    services_.reset();
    notices_->clear();
    stage_->removeAllChildren();
    current = nullptr;
}

void Platform::frame() {
    stage_->input().deliver();
    events_.deliver();
    noticeFailedOpenings();
    mixer_->beginFrame();
    tweens_->step();
    stage_->onEnterFrame.emit();
    // Comes last so that what the tweens and frame listeners changed is in this frame's draw list.
    gpu_->endFrame();
}

void Platform::openAddress(const std::string& address) {
    if (!isOutboundAddress(address)) {
        throw std::invalid_argument("not an https or mailto address: " + address);
    }
    try {
        host_.openAddress(address);
    } catch (const std::exception& error) {
        // Told here once, as a program that fails later is told by the host: the caller has nothing left to do.
        warn("{}", error.what());
        notices_->show(LINK_FAILED);
    }
}

void Platform::noticeFailedOpenings() {
    if (!host_.reapOpeners().empty()) {
        notices_->show(LINK_FAILED);
    }
}

Platform& platform() {
    if (!current) {
        throw std::logic_error("there is no platform");
    }
    return *current;
}

} // namespace pelvorn
