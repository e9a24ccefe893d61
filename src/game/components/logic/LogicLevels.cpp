// The logic component's loading and clearing of worlds.

#include "game/components/gui/GUIComponent.h"
#include "game/components/logic/LogicComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/Log.h"

namespace pelvorn {

void LogicComponent::level_load(const std::string& name) {
    if (postpone([this, name] { level_load(name); })) {
        return;
    }
    const bool isReady = inited && !levelStartSounds.empty(); // A script can set the flag early.
    if (!isReady || !isPlayable(name)) {
        trace("###LOAD_LEVEL refused: {} {}", name, isReady ? "is no world" : "is asked for during start-up");
        return;
    }
    // Everything that can refuse the load comes before level_clear, so a refused name leaves the
    // current world as it was.
    checkAsset(atlasPath(name + "_atlas"));
    level_clear();
    gameStarted = true;
    // Sets the world that the next steps read: themeIndex picks the sounds, and levelName the
    // script.
    selectWorld(name);
    trace("###LOAD_LEVEL {} levelID: {}levelTitle: {}", levelName, levelID, levelTitle);
    selectWorldSounds(themeIndex());
    runWorldScript(levelName, [this] { level_loaded(); });
}

void LogicComponent::level_loaded() {
    createPlayer();
    gui->hide();
    soundWorldLoaded();
}

void LogicComponent::level_restart() {
    if (!levelName.empty()) {
        // The copy keeps the argument apart from levelName, which changes while level_load is
        // still using its argument.
        level_load(std::string(levelName));
    }
}

// Ends the run and the world script before the entities are reset, and clears the world last. The
// two player flags are reset because scripts can set them, and one world's choice must not carry
// over to the next.
void LogicComponent::level_clear() {
    if (postpone([this] { level_clear(); })) {
        return;
    }
    clearRun();
    clearDifficulty();
    clearRunScore();
    player_ignoreFireAnimation = player_ignoreMoveAnimation = false;
    endWorldScript();
    resetEntities();
    clearWorld();
}

void LogicComponent::createWorld() {
    trace("###createWorld");
    gameWorld->create();
}

void LogicComponent::clearWorld() {
    trace("###clearWorld");
    gameWorld->clear();
}

} // namespace pelvorn
