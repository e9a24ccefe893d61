#pragma once

#include "engine/Game.h"
#include "game/scripts/game_init.h"

#include <optional>

namespace pelvorn {

/// Pelvorn as the engine's game clip. Its parent on the stage must be a `Document`.
class MyGame : public Game {
public:
    void awake() override;

    /// Saves what is unsaved and shuts the engine down, paused or not; the application then closes.
    void exit();

protected:
    void gameInit() override;

private:
    std::optional<game_init> script_;
};

} // namespace pelvorn
