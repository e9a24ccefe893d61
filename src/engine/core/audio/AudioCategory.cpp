/*
 * Publishes the category's fields to scripts by name, so a script that writes volume or mute
 * changes the gain used in the next mix of the sources sharing it.
 */
#include "engine/core/audio/AudioCategory.h"

#include "platform/script/Members.h"

namespace pelvorn {

const MemberTable& AudioCategory::members() const {
    static const MemberTable table = Members<AudioCategory>("AudioCategory")
                                         .field("volume", &AudioCategory::volume)
                                         .field("volumeLevel", &AudioCategory::volumeLevel)
                                         .field("mute", &AudioCategory::mute)
                                         .field("name", &AudioCategory::name);
    return table;
}

} // namespace pelvorn
