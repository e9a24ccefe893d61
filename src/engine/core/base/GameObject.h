#pragma once

#include "engine/core/base/GameComponent.h"
#include "engine/core/base/IGameObject.h"
#include "platform/script/Conversion.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace pelvorn {

/// A named, ordered list of components that the engine updates while it is active. The engine owns it, and frees it
/// at the end of the frame in which it is destroyed.
class GameObject : public HostObject, public IGameObject {
public:
    /// How many objects have been constructed in this process.
    static inline int instanceCount = 0;

    /// The engine must exist. A level object also joins the current level.
    static GameObject& create(std::string name = "gameObject", bool isLevelObject = false);

    /// The same for a subclass, with its constructor's arguments.
    template <std::derived_from<GameObject> T, class... Args>
    static T& create(Args&&... args) {
        return static_cast<T&>(giveToEngine(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    ~GameObject() override;

    std::string name;
    std::string tag;
    bool active = true;
    /// In the order added; the first is the `TransformComponent`.
    std::vector<std::unique_ptr<GameComponent>> components;

    const MemberTable& members() const override;

    /// Constructs the component from this object and `args`, wakes it, and only then appends it.
    template <std::derived_from<GameComponent> T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(wakeAndAppend(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    /// The first component of this type or one derived from it, or null.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> all;
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                all.push_back(found);
            }
        }
        return all;
    }

    template <class T>
    void removeComponent() {
        removeComponent2(getComponent<T>());
    }

    template <class T>
    void removeComponents() {
        for (T* component : getComponents<T>()) {
            removeComponent2(component);
        }
    }

    /// Destroys and removes that very component, if it is in the list. It is freed at the end of the frame.
    void removeComponent2(GameComponent* component);

    /// Calls the method of this name on each `MonoBehaviour` whose member table has one.
    template <class... Args>
    void sendMessage(std::string_view message, const Args&... args) {
        deliver(message, std::array<Value, sizeof...(Args)>{toValue(args)...});
    }

    void update(double dt) override;
    /// Destroys the components and leaves the engine, once.
    void destroy() override;
    bool isDestroyed() const { return destroyed; }
    int GetInstanceID() const { return instanceIndex; }

protected:
    explicit GameObject(std::string objectName = "gameObject", bool isLevelObject = false);

private:
    static GameObject& giveToEngine(std::unique_ptr<GameObject> object);
    GameComponent& wakeAndAppend(std::unique_ptr<GameComponent> component);
    void deliver(std::string_view message, Arguments arguments);
    template <class Visitor>
    void forEachBehaviour(const Visitor& visit);

    int instanceIndex;
    bool destroyed = false;
    /// Set before the first `onDestroy`, which may itself destroy the object.
    bool destroying_ = false;
};

} // namespace pelvorn
