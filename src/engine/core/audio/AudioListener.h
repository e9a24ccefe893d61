#pragma once

#include "Tarnix/math/Vector3.h"
#include "platform/stage/DisplayObject.h"

namespace pelvorn {

/// The ear of the mix: where it is, and how loud everything is.
class AudioListener : public HostObject {
public:
    double volume = 1;
    double volumeLevel = 1;
    bool mute = false;
    /// Silences the mix and stops the listener from following.
    bool isPause = false;
    /// Gain lost per unit of distance in the linear mode; the scale of distance in the extended mode.
    double attenuation = 1.0 / 640;
    /// Followed in place of the camera, for as long as it exists.
    DisplayHandle target;
    bool autoUpdateEnabled = true;
    Vector3 position;

    void update(double dt);

    double gain() const { return mute || isPause ? 0 : volumeLevel; }

    const MemberTable& members() const override;
};

} // namespace pelvorn
