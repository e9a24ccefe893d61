/*
 * Gives components their guarded lifecycle and publishes both its wrappers and its hooks by name.
 * `start` opens the gate once, and `update` passes a step on to `onUpdate` only behind that gate
 * and while the component is enabled. Because messages are looked up in this table, a listed name
 * can be sent through `GameObject::sendMessage` as well as called from a script.
 */
#include "engine/core/base/MonoBehaviour.h"

#include "engine/core/components/ColliderComponent.h"
#include "platform/script/Members.h"

namespace pelvorn {

const MemberTable& MonoBehaviour::members() const {
    // The wrapper and its hook are separate entries: the message "start" goes through the checks
    // below, while "onStart" calls the hook directly, whatever the flags say.
    static const MemberTable table = Members<MonoBehaviour>("MonoBehaviour", Behaviour::members())
                                         .field("started", &MonoBehaviour::started)
                                         .method("awake", &MonoBehaviour::awake)
                                         .method("start", &MonoBehaviour::start)
                                         .method("reset", &MonoBehaviour::reset)
                                         .method("update", &MonoBehaviour::update)
                                         .method("triggerEnter", &MonoBehaviour::triggerEnter)
                                         .method("triggerExit", &MonoBehaviour::triggerExit)
                                         .method("triggerStay", &MonoBehaviour::triggerStay)
                                         .method("collisionEnter", &MonoBehaviour::collisionEnter)
                                         .method("collisionExit", &MonoBehaviour::collisionExit)
                                         .method("collisionStay", &MonoBehaviour::collisionStay)
                                         .method("onAwake", &MonoBehaviour::onAwake)
                                         .method("onStart", &MonoBehaviour::onStart)
                                         .method("onReset", &MonoBehaviour::onReset)
                                         .method("onPreUpdate", &MonoBehaviour::onPreUpdate)
                                         .method("onUpdate", &MonoBehaviour::onUpdate)
                                         .method("onPostUpdate", &MonoBehaviour::onPostUpdate)
                                         .method("onTriggerEnter", &MonoBehaviour::onTriggerEnter)
                                         .method("onTriggerExit", &MonoBehaviour::onTriggerExit)
                                         .method("onTriggerStay", &MonoBehaviour::onTriggerStay)
                                         .method("onCollisionEnter", &MonoBehaviour::onCollisionEnter)
                                         .method("onCollisionExit", &MonoBehaviour::onCollisionExit)
                                         .method("onCollisionStay", &MonoBehaviour::onCollisionStay);
    return table;
}

void MonoBehaviour::start() {
    // Starting a disabled component leaves `started` false, so a later call can still succeed once
    // it is enabled.
    if (enabled && !started) {
        // Set before the hook, so an `onStart` that calls `start` again does not recurse.
        started = true;
        onStart();
    }
}

void MonoBehaviour::update(double dt) {
    // Switching `enabled` off pauses the updates; switching it on again resumes them without a
    // second `onStart`, since `started` stays set.
    if (enabled && started) {
        onUpdate(dt);
    }
}

} // namespace pelvorn
