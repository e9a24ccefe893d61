/*
 * Runs the life of a game object: the constructor adds the transform and registers with the
 * engine, `create` hands over ownership, and `destroy` unregisters. A component is woken before it
 * joins the list, and a removed one is passed to the engine so that it outlives the call that
 * removed it. Updates and named messages walk the list through one shared loop, which tolerates
 * changes made by the code it calls. Messages and script look-ups go by member tables, not C++
 * types. `GameEngine::instance` must be set before an object is made.
 */
#include "engine/core/base/GameObject.h"

#include "engine/core/GameEngine.h"
#include "engine/core/base/MonoBehaviour.h"
#include "engine/core/components/TransformComponent.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

/// What stands for a type in a script: the name of its class, which also finds the classes derived from it.
std::vector<GameComponent*> componentsOfClass(const GameObject& object, std::string_view className, bool onlyFirst) {
    std::vector<GameComponent*> found;
    for (const auto& component : object.components) {
        if (component->members().isA(className)) {
            found.push_back(component.get());
            if (onlyFirst) {
                break;
            }
        }
    }
    return found;
}

GameComponent* componentOfClass(GameObject& object, std::string_view className) {
    const auto found = componentsOfClass(object, className, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameComponent*> allComponentsOfClass(GameObject& object, std::string_view className) {
    return componentsOfClass(object, className, false);
}

} // namespace

GameObject& GameObject::create(std::string name, bool isLevelObject) {
    // The constructor is protected, out of reach of `std::make_unique`, so this member calls `new`
    // itself.
    return giveToEngine(std::unique_ptr<GameObject>(new GameObject(std::move(name), isLevelObject)));
}

// `tag` copies the member `name`, which is declared and so initialised first; the parameter has
// been moved from by then.
GameObject::GameObject(std::string objectName, bool isLevelObject)
    : name(std::move(objectName)), tag(name), instanceIndex(instanceCount++) {
    addComponent<TransformComponent>();
    GameEngine::instance->addObject(*this, isLevelObject);
}

GameObject::~GameObject() {
    GameObject::destroy(); // Still to do only when a subclass's constructor threw.
    // Last first, because a component may borrow from those before it.
    while (!components.empty()) {
        // Taken out of the list before it is freed at the end of this pass, so its destructor no
        // longer finds it there.
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

// `destroy` is not listed: the game keeps pointers to its objects, and a script must not make them dangle.
const MemberTable& GameObject::members() const {
    static const MemberTable table = Members<GameObject>("GameObject")
                                         .field("name", &GameObject::name)
                                         .field("tag", &GameObject::tag)
                                         .field("active", &GameObject::active)
                                         .readOnly("components", &GameObject::components)
                                         .readOnly("isDestroyed", &GameObject::isDestroyed)
                                         .method("GetInstanceID", &GameObject::GetInstanceID)
                                         .method("getComponent", &componentOfClass)
                                         .method("getComponents", &allComponentsOfClass)
                                         .variadic(
                                             "sendMessage", +[](GameObject& self, Arguments given) {
                                                 if (given.empty()) {
                                                     throw MemberError("sendMessage needs the name of a message");
                                                 }
                                                 // The first argument is the name and the rest go to
                                                 // the receivers: a script's sendMessage("hit", 3)
                                                 // delivers "hit" with the single argument 3.
                                                 self.deliver(fromValue<std::string>(given.front()), given.subspan(1));
                                             });
    return table;
}

GameObject& GameObject::giveToEngine(std::unique_ptr<GameObject> object) {
    return GameEngine::instance->adopt(std::move(object));
}

GameComponent& GameObject::wakeAndAppend(std::unique_ptr<GameComponent> component) {
    // `awake` runs while the list still lacks this component, so a look-up from `onAwake` finds
    // only the earlier ones. If it throws, the component is freed and never appended.
    if (MonoBehaviour* behaviour = component->asMonoBehaviour()) {
        behaviour->awake();
    }
    return *components.emplace_back(std::move(component));
}

void GameObject::removeComponent2(GameComponent* component) {
    const auto place = std::ranges::find(components, component, &std::unique_ptr<GameComponent>::get);
    // Null ends here too, which is what `getComponent` gives `removeComponent` when nothing
    // matches.
    if (place == components.end()) {
        return;
    }
    // The engine takes ownership first, which keeps `component` valid for the last line. It leaves
    // the list before `destroy`, so an `onDestroy` that removes it again finds nothing to do.
    GameEngine::instance->freeAfterFrame(std::move(*place));
    components.erase(place);
    component->destroy();
}

template <class Visitor>
void GameObject::forEachBehaviour(const Visitor& visit) {
    // The count is taken once, so components added by a visit wait for the next pass. The loop
    // uses an index because an addition may move the array. With 3 components at the start, a
    // visit at index 1 that removes one lowers the bound to 2, and the loop ends.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < std::min(count, components.size()) && !destroyed; ++i) {
        if (MonoBehaviour* behaviour = components[i]->asMonoBehaviour()) {
            visit(*behaviour);
        }
    }
}

void GameObject::update(double dt) {
    forEachBehaviour([dt](MonoBehaviour& behaviour) { behaviour.update(dt); });
}

void GameObject::deliver(std::string_view message, Arguments arguments) {
    forEachBehaviour([&](MonoBehaviour& behaviour) {
        // The table comes from the receiver's own class, so methods that a subclass lists are
        // found. A behaviour without that name, or with a member that cannot be called, is passed
        // over silently.
        if (const Member* member = behaviour.members().find(message); member && member->call) {
            member->call(behaviour.ref(), arguments);
        }
    });
}

void GameObject::destroy() {
    // `exchange` returns the old value, so only the first call goes on; a call from inside an
    // `onDestroy` returns here.
    if (std::exchange(destroying_, true)) {
        return;
    }
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < std::min(count, components.size()); ++i) {
        components[i]->destroy();
    }
    // Set only after the components are destroyed, so their `onDestroy` still sees `isDestroyed()`
    // as false. The components stay in the list until the destructor empties it.
    active = false;
    destroyed = true;
    GameEngine::instance->removeObject(*this);
}

} // namespace pelvorn
