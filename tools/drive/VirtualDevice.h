#pragma once

#include "drive/TemporaryFolder.h"
#include "drive/VirtualHost.h"
#include "platform/Platform.h"
#include "platform/sound/Samples.h"

#include <array>
#include <span>

namespace pelvorn {

/// The defaults without a window: an 800x480 stage at 160 dpi, and no data folder.
Settings virtualDefaults();

/// A platform on a virtual host. Settings without a data folder get a temporary one.
class VirtualDevice {
public:
    explicit VirtualDevice(Settings settings, double launchEpoch = VirtualHost::DEFAULT_EPOCH);

    VirtualHost& host() { return host_; }
    Platform& platform() { return *platform_; }
    const std::filesystem::path& dataDir() const { return platform_->settings().dataDir; }

    /// Moves the clocks on and runs one stage frame.
    void runFrame();
    /// Pulls one frame's worth of sound, left and right in turn. It stays valid until the next call.
    std::span<const float> mixFrame();

private:
    std::optional<TemporaryFolder> temporaryData_;
    VirtualHost host_;
    std::optional<Platform> platform_;
    std::array<float, std::size_t{2} * MIX_RATE / Platform::FRAME_RATE> mix_{};
};

} // namespace pelvorn
