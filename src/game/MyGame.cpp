/*
 * Sets the game up on the engine and takes it down again. `awake` fixes the design size and the
 * update rate, `gameInit` prepares the stage, builds the `game_init` script on the engine and
 * prints the device's data to the console. `exit` saves, deactivates the objects and leaves the
 * closing to the engine's shutdown. `gameInit` needs `GameEngine::instance` to be set, while
 * `exit` closes at once without it.
 */
#include "game/MyGame.h"

#include "engine/console/GameConsole.h"
#include "engine/core/base/GameObject.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Platform.h"
#include "platform/stage/Stage.h"

#include <fmt/format.h>

namespace pelvorn {

namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

void printDevice(GameConsole& console) {
    const DeviceInfo device = platform().host().device();
    const auto print = [&](const char* label, const auto& value) {
        console.addToArea(fmt::format("{} {}", label, value));
    };
    print("debugBuild", IS_DEBUG_BUILD);
    print("os", device.operatingSystem);
    print("language", device.language);
    print("languages", fmt::format("{}", fmt::join(device.preferredLanguages, ",")));
    print("runtimeType", device.runtimeType);
    print("screenDPI", platform().settings().dpi);
    print("screenWidth", device.screenWidth);
    print("screenHeight", device.screenHeight);
    print("touchScreen", device.touchScreenType);
    print("runtimeVersion", device.runtimeVersion);
}

} // namespace

void MyGame::awake() {
    GameEngine::documentWidth = DESIGN_WIDTH;
    GameEngine::documentHeight = DESIGN_HEIGHT;
    fixedUpdateEnable = true;
    fixedUpdateRate = Platform::FRAME_RATE;
}

void MyGame::gameInit() {
    stage()->scaleMode = StageScaleMode::NoScale;
    stage()->align = StageAlign::TopLeft;
    stage()->quality = StageQuality::Low;
    script_.emplace(*GameEngine::instance);
    printDevice(*GameEngine::instance->gameConsole);
}

void MyGame::exit() {
    const auto close = [this] {
        removeFromParent();
        platform().exit(0);
    };
    GameEngine* engine = GameEngine::instance;
    if (!engine) {
        close();
        return;
    }
    GameObject* object = engine->getObjectByName("logic");
    // Without the object or its component nothing is saved, and the exit goes on. The save comes
    // first, while the objects are still active.
    if (auto* logic = object ? object->getComponent<LogicComponent>() : nullptr) {
        logic->saveBeforeExit();
    }
    // Shutdown comes at the end of a pass, so one more must run; nothing in it may earn what is no longer saved.
    for (GameObject* other : engine->gameObjects) {
        other->active = false;
    }
    // Set before `destroy()`, so that it is in place whenever the engine calls it. It captures
    // `this`, so the game must live until then.
    engine->onDestroy = close;
    engine->destroy();
    engine->keepAudioPaused = true;
    engine->cmd_resume();
}

} // namespace pelvorn
