#pragma once

#include "engine/core/base/IGameComponent.h"
#include "platform/script/HostObject.h"

#include <string>

namespace pelvorn {

class GameObject;
class MonoBehaviour;

/// One aspect of a game object, which owns it. `GameObject::addComponent` makes it.
class GameComponent : public HostObject, public IGameComponent {
public:
    explicit GameComponent(GameObject& owner) : gameObject(&owner) {}

    std::string name = "GameComponent";
    GameObject* const gameObject;

    const MemberTable& members() const override;

    void destroy() final { onDestroy(); }
    virtual void onDestroy() {}

    /// Null for a component that takes no updates. The main loop asks this of each one, so it is no `dynamic_cast`.
    virtual MonoBehaviour* asMonoBehaviour() { return nullptr; }
};

} // namespace pelvorn
