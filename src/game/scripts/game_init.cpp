/*
 * Runs the whole start-up from the constructor: it sets up the file manager, parks the console,
 * locks the camera and starts the logic. The two modes differ in where the archive comes from and
 * when the logic starts: at once when it is embedded, or from the load callback in URL mode.
 */
#include "game/scripts/game_init.h"

#include "Tarnix/fileManager/FileManager.h"
#include "engine/EngineUtils.h"
#include "engine/console/GameConsole.h"
#include "engine/core/GameEngine.h"
#include "engine/core/base/GameObject.h"
#include "engine/core/physics/PhysicsEngine.h"
#include "engine/core/rendering/RenderingEngine.h"
#include "game/MyGameResource.h"
#include "game/components/logic/LogicComponent.h"
#include "platform/Log.h"
#include "platform/stage/Stage.h"
#include "platform/storage/ReadFile.h"

namespace pelvorn {

namespace {

constexpr double CONSOLE_HEIGHT = 240;

} // namespace

game_init::game_init(GameEngine& engine, bool urlMode) : gameEngine(engine) {
    trace("game_init script");
    FileManager& files = *gameEngine.fileManager;
    files.urlModeEnabled = urlMode;
    files.base_path = "../assets/";
    if (!urlMode) {
        openArchive();
    }
    parkConsole();
    gameEngine.renderingEngine->cameraLocked = true;

    if (urlMode) {
        // The callback holds the file manager but not this object, which is possible because
        // startGame is static. The archive is added before the logic starts, so the logic can
        // count on its files.
        files.loadBytes("assets.pak", [&files](Bytes archive) {
            files.addPakFromBytes(std::move(archive));
            startGame();
        });
    } else {
        startGame();
    }
}

void game_init::cmd_setDebugDrawing(const std::string& value) {
    gameEngine.physicsEngine->physDrawDebug = EngineUtils::str2bool(value);
}

bool game_init::cmd_getDebugDrawing() const {
    return gameEngine.physicsEngine->physDrawDebug;
}

void game_init::openArchive() {
    FileManager& files = *gameEngine.fileManager;
    if (const auto& path = platform().settings().overridePak; !path.empty()) {
        // An override file that cannot be read is handed on as empty bytes, and start-up goes on
        // to the embedded archive.
        files.addPakFromBytes(readFile(path).value_or(Bytes()));
    }
    files.addResource(std::make_unique<MyGameResource>());
    files.addPakFiles(files.getEmbeddedClassByName(MyGameResource::ARCHIVE));
}

void game_init::parkConsole() {
    GameConsole& console = *gameEngine.gameConsole;
    gameEngine.consoleEnabled = false;
    console.skin->setWidth(GameEngine::documentWidth);
    console.skin->setHeight(CONSOLE_HEIGHT);
    // The document is emptied first; the console's container then goes on the stage itself rather
    // than into the document.
    EngineUtils::removeChildren(*gameEngine.documentClass);
    platform().stage().addChild(*console.container);
    console.addToArea("Console ................ v 0.5.1");
}

void game_init::startGame() {
    GameObject& logic = GameObject::create("logic");
    // The component is added before the message is sent, so that it is there to receive "start".
    logic.addComponent<LogicComponent>();
    logic.sendMessage("start");
}

} // namespace pelvorn
