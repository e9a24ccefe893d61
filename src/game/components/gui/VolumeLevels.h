#pragma once

namespace pelvorn {

/// The music and sound options. None is saved: every launch starts with both on.
struct VolumeLevels {
    /// Set while the application is inactive.
    bool masterVolumeIsMute = false;
    double masterVolume = 1;
    bool musicVolumeIsMute = false;
    double musicVolume = 1;
    bool sfxVolumeIsMute = false;
    double sfxVolume = 1;

    bool isMusicMuted() const { return masterVolumeIsMute || musicVolumeIsMute; }
    bool isSfxMuted() const { return masterVolumeIsMute || sfxVolumeIsMute; }
};

} // namespace pelvorn
