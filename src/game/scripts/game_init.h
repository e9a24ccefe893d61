#pragma once

#include <string>

namespace pelvorn {

class GameEngine;

/// The start-up script: gives the engine the game's files, parks the console and starts the logic.
class game_init {
public:
    /// In URL mode the archive is fetched from beside the game instead of being read from inside it.
    explicit game_init(GameEngine& engine, bool urlMode = false);

    /// Console handlers for the physics' debug drawing; this game has no physics and registers neither.
    void cmd_setDebugDrawing(const std::string& value);
    bool cmd_getDebugDrawing() const;

private:
    void openArchive();
    void parkConsole();
    static void startGame();

    GameEngine& gameEngine;
};

} // namespace pelvorn
