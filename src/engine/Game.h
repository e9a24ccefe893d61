#pragma once

#include "engine/core/GameEngine.h"
#include "platform/stage/DisplayObject.h"

namespace pelvorn {

/// The base of an application's game clip. Its creator calls `awake`; when it is first put on the stage it creates and
/// starts the engine and runs `gameInit`. Destroying it shuts down an engine that still runs.
class Game : public DisplayContainer {
public:
    Game();

    /// For the engine; a subclass sets them in `awake`.
    bool fixedUpdateEnable = false;
    double fixedUpdateRate = 60;

    virtual void awake() {}

    /// The application lost the focus: pauses the engine.
    void deactivate();
    /// Resumes the engine, unless it was paused already at the last deactivation.
    void activate();

protected:
    /// Sets the stage up, empties the clip, and creates and starts the engine.
    virtual void appInit();
    virtual void gameInit() {}

private:
    std::unique_ptr<GameEngine> gameEngine;
    bool gameIsPause = false;
    Connection waitForStage_;
};

} // namespace pelvorn
