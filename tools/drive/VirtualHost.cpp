/*
 * Answers the platform from plain members, with time worked out from a frame count.
 */
#include "drive/VirtualHost.h"

#include "platform/Platform.h"
#include "platform/sdl/SdlFont.h"

#include <cmath>

namespace pelvorn {

VirtualHost::VirtualHost() {
    deviceInfo.operatingSystem = "Virtual";
    deviceInfo.preferredLanguages = {"en"};
    deviceInfo.runtimeType = "Driver";
    deviceInfo.runtimeVersion = "1";
    deviceInfo.touchScreenType = "finger";
}

VirtualHost::~VirtualHost() = default;

double VirtualHost::milliseconds() const {
    // Computed afresh from the whole count, so rounding errors do not add up: `FRAME_RATE` frames
    // are exactly 1000 ms.
    return static_cast<double>(frames_) * 1000 / Platform::FRAME_RATE + stalled_;
}

double VirtualHost::epochMilliseconds() const {
    // Whole milliseconds only: 16.7 since launch adds 16.
    return launchEpoch + std::floor(milliseconds());
}

Font& VirtualHost::font() {
    // Built on first use, then shared by later calls.
    if (!font_) {
        font_ = std::make_unique<SdlFont>();
    }
    return *font_;
}

void VirtualHost::openAddress(const std::string& address) {
    opened.push_back(address);
}

void VirtualHost::setClipboard(const std::string& text) {
    clipboard = text;
    opened.push_back(text);
}

} // namespace pelvorn
