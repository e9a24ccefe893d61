/*
 * Drives a whole engine through simulated frames and checks its layers, step lengths, object pass,
 * lookups, pause, shutdown and keyboard state. Most tests spawn probes that write into a shared
 * journal, then compare the text that one pass adds: a bare label is an update and a label after
 * "-" is a destruction. Probes made by spawn are already started and leave no "+" there. The order
 * of the letters is therefore the order in which the engine did its work.
 */
#include "engine/EngineFixture.h"

#include "Tarnix/console/EngineConsole.h"
#include "Tarnix/fileManager/FileManager.h"
#include "engine/core/InputManager.h"
#include "engine/core/MusicManager.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/physics/PhysicsEngine.h"
#include "engine/core/rendering/RenderingEngine.h"

namespace pelvorn {
namespace {

using testing::ElementsAre;
using GameEngineTest = EngineFixture;

TEST_F(GameEngineTest, StacksItsLayersAndStaysTheOnlyEngine) {
    EXPECT_EQ(GameEngine::createInstance(stage, false, 10), nullptr);
    EXPECT_EQ(GameEngine::getInstance(), engine);
    const DisplayContainer& extra = engine->addLayer("extra", 1);
    EXPECT_EQ(engine->getLayer("extra"), &extra);
    std::vector<std::string> names;
    for (const DisplayObject* layer : game->children()) {
        names.push_back(layer->name);
    }
    // The index given to addLayer counts from the bottom, so 1 puts "extra" second and moves the
    // layers above it up by one.
    EXPECT_THAT(names,
                ElementsAre("UIContentUnderLayer", "extra", "RenderingEngineContentLayer", "PhysicsEngineDebugLayer",
                            "UIContentOverLayer", "ConsoleLayer", "GameEngineDebugLayer"));
}

TEST_F(GameEngineTest, AFixedStepIgnoresTheClock) {
    const Probe& probe = spawn("a");
    host().advance(500);
    step();
    // A fixed step is 1000 / 60 ms whatever the clock says, and a probe receives it divided by
    // 41.6: 16.667 / 41.6 = 0.40064. The 500 ms added above must not show up here.
    EXPECT_EQ(probe.lastStep, 0.40064102564102566);
    engine->timeScale = 0.5;
    step();
    EXPECT_EQ(engine->deltaTime, 16.666666666666668 / 2);
}

TEST_F(GameEngineTest, AMeasuredStepLeavesOutThePause) {
    constexpr double FRAME = 1000.0 / 60;
    // Lets the clock run on before the measuring engine exists, so that its first step would come
    // out too long if it counted from zero.
    step(5);
    launch(/*fixedStep=*/false);
    const Probe& probe = spawn("a");
    host().advance(100);
    step();
    EXPECT_NEAR(probe.lastStep * 41.6, FRAME + 100, 1e-6);
    step();
    EXPECT_NEAR(probe.lastStep * 41.6, FRAME, 1e-6);
    engine->cmd_pause();
    // Thirty paused frames are 500 ms. The step after the resume must still measure a single
    // frame, so the time mark has to move past the pause.
    step(30);
    engine->cmd_resume();
    step();
    EXPECT_NEAR(probe.lastStep * 41.6, FRAME, 1e-6);
}

TEST_F(GameEngineTest, ARemovalDuringAPassSkipsAndRepeatsNobody) {
    // The victim is destroyed in b's update, just after n was added. Removing a, which has already
    // run, must not make the pass skip c; removing c, which has not, must take it out of this
    // pass. In the three cases with a removal n is still updated in the same pass, while without
    // one it has to wait.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "ab-acdn"}, {"b", "ab-bcdn"}, {"c", "ab-cdn"}, {"none", "abcd"}};
    for (const auto& [victim, expected] : cases) {
        launch();
        for (const char* name : {"a", "b", "c", "d"}) {
            spawn(name);
        }
        engine->getObjectByName("b")->getComponent<Probe>()->whenUpdated = [this, name = victim] {
            spawn("n");
            if (GameObject* object = engine->getObjectByName(name)) {
                object->destroy();
            }
        };
        EXPECT_EQ(pass(), expected);
    }
}

TEST_F(GameEngineTest, FindsObjectsInTheOrderOfRegistration) {
    struct Boss : GameObject {
        Boss() : GameObject("enemy") {}
    };
    GameObject& first = GameObject::create("enemy");
    Boss& boss = GameObject::create<Boss>();
    boss.tag = "boss";
    // Registering an object a second time neither duplicates it nor moves it behind the boss.
    engine->addObject(first);
    EXPECT_THAT(engine->getObjectsByName("enemy"), ElementsAre(&first, &boss));
    // The tag starts out equal to the name. Changing it later takes the boss out of this search
    // but leaves its name alone.
    EXPECT_THAT(engine->getObjectsByTag("enemy"), ElementsAre(&first));
    EXPECT_EQ(engine->getObjectByTag("boss"), &boss);
    EXPECT_EQ(engine->getObjectByType<Boss>(), &boss);
    EXPECT_EQ(engine->getObjectByName("boss"), nullptr);
}

TEST_F(GameEngineTest, APauseHoldsAllButTheExemptObjects) {
    spawn("a");
    const Probe& exempt = spawn("x");
    // An exempt object is updated during a pause even though it is inactive, and it gets a step of
    // 1 instead of measured time.
    exempt.gameObject->active = false;
    engine->pauseIgnoreObjects.push_back(exempt.gameObject);
    engine->renderingEngine->render = [this] { journal += "R"; };
    EngineUtils::invoke(*engine, 0, [this] { journal += "T"; });

    engine->cmd_togglePause();
    EXPECT_EQ(pass(), "x");
    EXPECT_EQ(exempt.lastStep, 1);
    EXPECT_TRUE(engine->audioEngine->isPause);
    // The list of exempt objects still named this one when it was destroyed, so the paused steps
    // that follow must cope with its removal.
    exempt.gameObject->destroy();
    step(2);
    engine->cmd_togglePause();
    // The timer with no delay was held back by the pause as well. The journal gives the order
    // within a frame: timers, then objects, then rendering.
    EXPECT_EQ(pass(), "TaR");
}

TEST_F(GameEngineTest, FocusResumesOnlyWhatItPaused) {
    game->deactivate();
    EXPECT_TRUE(engine->isPause);
    game->activate();
    EXPECT_FALSE(engine->isPause);

    // A pause that was there before the focus went belongs to the user, so getting the focus back
    // must not end it.
    engine->cmd_pause();
    game->deactivate();
    game->activate();
    EXPECT_TRUE(engine->isPause);
}

TEST_F(GameEngineTest, ShutdownWaitsForAPassAndLeavesNothing) {
    // An object born while the others are being destroyed has to be destroyed too, before
    // onDestroy runs.
    spawn("a").whenDestroyed = [this] { spawn("late"); };
    engine->onDestroy = [this] {
        journal += "!";
        EXPECT_EQ(game->numChildren(), 0);
        EXPECT_FALSE(GameEngine::instance || EngineConsole::instance || InputManager::instance ||
                     AudioEngine::instance || FileManager::instance || MusicManager::instance ||
                     PhysicsEngine::instance || RenderingEngine::instance);
        // The callback may take the game itself away, so the shutdown must not need it afterwards.
        game->deactivate();
        game.reset();
    };
    engine->cmd_pause();
    engine->destroy();
    // A requested shutdown waits for a pass that is not paused. After the resume the objects get
    // one last update before they are destroyed.
    EXPECT_EQ(pass(), "");
    engine->cmd_resume();
    EXPECT_EQ(pass(), "a-a-late!");
    EXPECT_EQ(pass(), "");
}

TEST_F(GameEngineTest, ObjectsSeeAKeyAsJustPressedForOneFrame) {
    const InputManager& input = *engine->inputManager;
    spawn("").whenUpdated = [&] {
        journal += input.keyJustPressed(InputManager::UP) ? "pressed " : "";
        journal += input.keyJustReleased(InputManager::UP) ? "released " : "";
        journal += input.isAnyKeyDown() ? "down" : "up";
    };
    // Feeds several key events into one frame and returns what the object saw in it. A repeated
    // press of a held key is not a new one, and a press and release within the same frame cancel
    // out to plain "up".
    const auto after = [this](std::initializer_list<bool> events) {
        for (const bool isDown : events) {
            stage.input().key(InputManager::UP, isDown);
        }
        return pass();
    };
    EXPECT_EQ(after({true}), "pressed down");
    EXPECT_EQ(after({true}), "down");
    EXPECT_EQ(after({false}), "released up");
    EXPECT_EQ(after({true, false}), "up");

    stage.input().pressMouse(30, 40);
    // A mouse button counts for isAnyKeyDown, but not as a press of the UP key.
    EXPECT_EQ(pass(), "down");
    EXPECT_EQ(input.stageMouseY, 40);
}

TEST_F(GameEngineTest, KnowsTheKeysByName) {
    // The total catches a key that was added or lost without being among the samples below.
    EXPECT_EQ(engine->inputManager->keyMap.size(), 163U);
    const std::pair<const char*, int> cases[] = {
        {"return", 13},  {"Caps_Lock", 20}, {"down_arrow", 40}, {"7", 55},      {"z", 90},     {"numpad_9", 105},
        {"divide", 111}, {"F10", 0},        {"F12", 123},       {"tilde", 192}, {"pipe", 220}, {"mouse_hover", 257}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(engine->inputManager->stringToKey(name), code) << name;
    }
}

} // namespace
} // namespace pelvorn
