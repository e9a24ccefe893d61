#include "engine/Game.h"

#include "platform/stage/Stage.h"

namespace pelvorn {

Game::Game() {
    waitForStage_ = onAddedToStage.connect([this] {
        waitForStage_.disconnect();
        appInit();
        gameInit();
    });
}

void Game::appInit() {
    stage()->align = StageAlign::TopLeft;
    stage()->scaleMode = StageScaleMode::ShowAll;
    stage()->quality = StageQuality::Low;
    EngineUtils::removeChildren(*this);
    gameEngine = GameEngine::createInstance(*this, fixedUpdateEnable, toInt(fixedUpdateRate));
    GameEngine::instance->start();
}

// Both go by `instance`, which is null before the engine is made and after its shutdown.

void Game::deactivate() {
    if (GameEngine* engine = GameEngine::instance) {
        gameIsPause = engine->isPause;
        engine->cmd_pause();
    }
}

void Game::activate() {
    if (GameEngine* engine = GameEngine::instance; engine && !gameIsPause) {
        engine->cmd_resume();
    }
}

} // namespace pelvorn
