/*
 * Moves the listener to the object it follows, or to the rendering engine's camera when there is
 * none. The audio engine calls update before it mixes, so the linear mode measures distances from
 * this frame's position. Scripts can reach the same method and fields.
 */
#include "engine/core/audio/AudioListener.h"

#include "engine/core/rendering/RenderingEngine.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

/// Only a camera has a depth.
Vector3 positionOf(const DisplayObject& object) {
    if (const auto* camera = dynamic_cast<const CameraSprite*>(&object)) {
        return {camera->x, camera->y, camera->z};
    }
    return {object.x, object.y, 0};
}

} // namespace

void AudioListener::update(double /*dt*/) {
    const RenderingEngine* rendering = RenderingEngine::instance;
    // The last position stays in force, so whoever turns autoUpdateEnabled off can set position by
    // hand.
    if (isPause || !rendering || !autoUpdateEnabled) {
        return;
    }
    const DisplayObject* followed = target.get();
    position = positionOf(followed ? *followed : rendering->camera);
}

const MemberTable& AudioListener::members() const {
    using Self = AudioListener;
    // The target is held by a handle, so a getter and a setter trade plain object pointers with
    // scripts.
    static const MemberTable table = Members<Self>("AudioListener")
                                         .field("volume", &Self::volume)
                                         .field("volumeLevel", &Self::volumeLevel)
                                         .field("mute", &Self::mute)
                                         .field("isPause", &Self::isPause)
                                         .field("attenuation", &Self::attenuation)
                                         .property(
                                             "target", [](Self& self) { return self.target.get(); },
                                             [](Self& self, DisplayObject* object) { self.target = object; })
                                         .field("autoUpdateEnabled", &Self::autoUpdateEnabled)
                                         .field("position", &Self::position)
                                         .method("update", &Self::update);
    return table;
}

} // namespace pelvorn
