/*
 * Combines two volume factors and a mute switch into one gain, which the audio engine multiplies
 * into a source's volume.
 */
#pragma once

#include "platform/script/HostObject.h"

namespace pelvorn {

/// A named gain that many sources share.
class AudioCategory : public HostObject {
public:
    double volume;
    double volumeLevel = 1;
    bool mute = false;
    std::string name;

    explicit AudioCategory(std::string name = "default", double volume = 1) : volume(volume), name(std::move(name)) {}

    // Volume 0.5 at level 0.5 gives 0.25; muting leaves both values untouched.
    double gain() const { return mute ? 0 : volume * volumeLevel; }

    const MemberTable& members() const override;
};

} // namespace pelvorn
