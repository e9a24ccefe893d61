/*
 * Joins a platform to a virtual host and runs the two in step.
 */
#include "drive/VirtualDevice.h"

#include "platform/sound/Mixer.h"

namespace pelvorn {

Settings virtualDefaults() {
    Settings settings;
    settings.stageWidth = 800;
    settings.stageHeight = 480;
    settings.dpi = 160;
    return settings;
}

VirtualDevice::VirtualDevice(Settings settings, double launchEpoch) {
    if (settings.dataDir.empty()) {
        // Kept as a member declared before the platform, so the folder outlives it.
        settings.dataDir = temporaryData_.emplace().path();
    }
    host_.launchEpoch = launchEpoch;
    host_.deviceInfo.screenWidth = settings.stageWidth;
    host_.deviceInfo.screenHeight = settings.stageHeight;
    platform_.emplace(std::move(settings), host_);
}

void VirtualDevice::runFrame() {
    // The clocks move first, so the first frame already sees one frame's time gone by.
    host_.advanceFrame();
    platform_->frame();
}

std::span<const float> VirtualDevice::mixFrame() {
    platform_->mixer().mix(mix_);
    return mix_;
}

} // namespace pelvorn
