#pragma once

#include "game/components/gui/VolumeLevels.h"

namespace pelvorn {

class LogicComponent;
struct MenuButtons;

/// Carries the volume options to the two audio categories and to the pictures of their buttons.
class VolumeSwitches {
public:
    VolumeSwitches(VolumeLevels& levels, MenuButtons& buttons, LogicComponent& logic)
        : levels_(levels), buttons_(buttons), logic_(logic) {}

    void musicVolumeToggle();
    void sfxVolumeToggle();
    void masterVolumeUpdate();
    void setMusicVolume(double value);
    void setSfxVolume(double value);

private:
    VolumeLevels& levels_;
    MenuButtons& buttons_;
    LogicComponent& logic_;
};

} // namespace pelvorn
