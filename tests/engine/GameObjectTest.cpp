/*
 * Follows game objects and their components from waking through start, updates and messages to
 * destruction, then does the same lookups and messages from Lua. Probes record their life in the
 * journal, where "+" marks a start and "-" a destruction. Several callbacks change the very object
 * that is calling them, which pins down when lists may change and when memory is freed. Waker
 * supplies what a probe does not: a look at its object while waking, and a method that can be
 * called by name.
 */
#include "engine/EngineFixture.h"

#include "engine/core/components/TransformComponent.h"
#include "platform/script/LuaState.h"
#include "platform/script/Members.h"

namespace pelvorn {
namespace {

using GameObjectTest = EngineFixture;

// Its two flags start out as the opposite of what the test expects, so a wake-up that never ran
// would fail both checks.
struct Waker : MonoBehaviour {
    using MonoBehaviour::MonoBehaviour;

    bool sawTransform = false;
    bool sawItself = true;
    std::string heard;

    void onAwake() override {
        sawTransform = gameObject->getComponent<TransformComponent>() != nullptr;
        sawItself = gameObject->getComponent<Waker>() != nullptr;
    }
    void hear(const std::string& word, int count) { heard += word + std::to_string(count); }

    const MemberTable& members() const override {
        // The table is built once and continues the one of MonoBehaviour, which is what lets
        // scripts find a Waker by the names of its bases. A method has to be listed here to be
        // reached by name.
        static const MemberTable table = Members<Waker>("Waker", MonoBehaviour::members()).method("hear", &Waker::hear);
        return table;
    }
};

TEST_F(GameObjectTest, AComponentWakesBeforeItJoinsTheList) {
    GameObject& object = GameObject::create();
    const Waker& waker = object.addComponent<Waker>();
    EXPECT_TRUE(waker.sawTransform);
    EXPECT_FALSE(waker.sawItself);
    EXPECT_EQ(object.getComponent<Behaviour>(), &waker);
    EXPECT_EQ(object.tag, "gameObject");
    // Adding a component uses up no instance number, so two objects created in a row have
    // neighbouring ones.
    EXPECT_EQ(GameObject::create().GetInstanceID(), object.GetInstanceID() + 1);
}

TEST_F(GameObjectTest, UpdatesOnlyWhatIsStartedEnabledAndActive) {
    Probe& probe = GameObject::create().addComponent<Probe>(journal, "a");
    probe.setEnable(false);
    // Starting a disabled component does nothing, and enabling it later does not make up for the
    // start.
    probe.start();
    probe.setEnable(true);
    EXPECT_EQ(pass(), "");

    // A start from within its own start must not run again, so the component has to count as
    // started before the callback is called.
    probe.whenStarted = [&] { probe.start(); };
    probe.start();
    EXPECT_EQ(takeJournal(), "+a");
    EXPECT_EQ(pass(), "a");
    probe.enabled = false;
    EXPECT_EQ(pass(), "");
    probe.enabled = true;
    probe.gameObject->active = false;
    EXPECT_EQ(pass(), "");
}

TEST_F(GameObjectTest, AMessageReachesThoseWhoWereThereAndAnswerIt) {
    GameObject& object = GameObject::create();
    // A component added while the message is on its way does not receive it, hence no "+late"
    // below.
    object.addComponent<Probe>(journal, "a").whenStarted = [&] { object.addComponent<Probe>(journal, "late"); };
    Waker& waker = object.addComponent<Waker>();
    object.sendMessage("start");
    EXPECT_EQ(journal, "+a");

    // Being disabled stops updates but not messages. A message that no component knows is dropped
    // silently.
    waker.enabled = false;
    object.sendMessage("hear", "word", 7);
    object.sendMessage("unheardOf");
    EXPECT_EQ(waker.heard, "word7");
}

TEST_F(GameObjectTest, DestroyedInItsOwnUpdateItEndsOnceAndIsFreedAfterThePass) {
    Probe& first = spawn("a");
    GameObject& object = *first.gameObject;
    object.addComponent<Probe>(journal, "b").start();
    const ObjectRef handle = object.ref();
    // Destroying the object again from its own destruction must not end its components twice.
    first.whenDestroyed = [&] { object.destroy(); };
    first.whenUpdated = [&] {
        engine->removeObject(object);
        object.destroy();
        // The object can still be asked here because its memory stays until the pass is over;
        // afterwards the handle reports it gone. Component b ends before its turn, so the journal
        // has "-b" but no update of b.
        EXPECT_TRUE(object.isDestroyed());
    };
    EXPECT_EQ(pass(), "a-a-b");
    EXPECT_TRUE(handle.isGone());
}

TEST_F(GameObjectTest, RemovedComponentsAreDestroyedInOrderEvenFromWithin) {
    Probe& first = spawn("a");
    GameObject& object = *first.gameObject;
    object.addComponent<Probe>(journal, "b");
    object.addComponent<Probe>(journal, "c");
    // Removing a component type that the object does not have changes nothing.
    object.removeComponent<Waker>();
    first.whenUpdated = [&] {
        object.removeComponent<Probe>();
        // The probe has just removed itself, yet its label must stay readable until its update
        // returns. That is the third "a" in "a-aa-b-c". b and c were never started but are
        // destroyed all the same, and the transform is the one component left.
        journal += first.label;
        object.removeComponents<Probe>();
    };
    EXPECT_EQ(pass(), "a-aa-b-c");
    EXPECT_EQ(object.components.size(), 1U);
}

TEST_F(GameObjectTest, ScriptsReachTheTransformThroughTheEngine) {
    const GameObject& hero = GameObject::create("hero");
    LuaState lua;
    lua.setGlobal("engine", toValue(engine));
    const auto result = lua.run(R"(
        local transform = engine:getObjectByName("hero"):getComponent("TransformComponent")
        transform.position.x = 5
        transform.position:add(1, 0, engine.timeScale)
    )",
                                "test");
    ASSERT_TRUE(result.success) << result.values.at(0).toText();
    // The script changes the position in place rather than a copy: x is set to 5 and grows by 1,
    // and z grows by the time scale of 1.
    EXPECT_EQ(hero.getComponent<TransformComponent>()->position, Vector3(6, 0, 1));
}

TEST_F(GameObjectTest, ScriptsFindComponentsByTheirClassOrABaseAndMessageThemArgumentByArgument) {
    GameObject& object = GameObject::create("hero");
    const Waker& waker = object.addComponent<Waker>();
    LuaState lua;
    lua.setGlobal("hero", toValue(object));
    // A name matches a component's own class or any of its bases, in the order of the list, so the
    // transform comes before the Waker. Lua counts from 1, which makes [2] the Waker. Names that
    // fit no component give nil, or an empty list from getComponents.
    const std::pair<const char*, const char*> cases[] = {
        {"local waker = hero:getComponent('Waker') return waker ~= nil, hero:getComponent('MonoBehaviour') == waker, "
         "hero:getComponent('Behaviour') == waker",
         "true,true,true"},
        {"return hero:getComponent('GameComponent') == hero:getComponent('TransformComponent'), "
         "hero:getComponents('GameComponent')[2] == hero:getComponent('Waker')",
         "true,true"},
        {"return hero:getComponent('ColliderComponent') == nil, hero:getComponent('GameObject') == nil, "
         "hero:getComponent('') == nil",
         "true,true,true"},
        {"return #hero:getComponents('GameComponent'), #hero:getComponents('Behaviour'), #hero:getComponents('Probe')",
         "2,1,0"},
        {"hero:sendMessage('hear', 'word', 7) hero:sendMessage('start') hero:sendMessage('unheardOf', 1, 2, 3) "
         "return hero:getComponent('Waker').started",
         "true"},
    };
    for (const auto& [source, expected] : cases) {
        const auto result = lua.run(source, "test");
        EXPECT_TRUE(result.success) << source;
        EXPECT_EQ(toValue(result.values).toText(), expected) << source;
    }
    EXPECT_EQ(waker.heard, "word7");

    // A wrong number of arguments is an error for the script and must not call the method halfway,
    // so the word heard before stays as it was.
    for (const char* misuse :
         {"hero:sendMessage()", "hero:sendMessage('hear', 'word')", "hero:sendMessage('hear', 'word', 7, 8)"}) {
        EXPECT_FALSE(lua.run(misuse, "test").success) << misuse;
    }
    EXPECT_EQ(waker.heard, "word7");
}

} // namespace
} // namespace pelvorn
