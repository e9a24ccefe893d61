/*
 * Holds level factories in three parallel lists and runs one level at a time. Loading unloads the
 * current level, makes a new one, fills it from its XML or a new clip, and starts it. The current
 * level is set before parsing but its index only after load, so an index of -1 also marks a level
 * still being built. Failures are reported on the game console.
 */
#include "engine/core/LevelManager.h"

#include "engine/EngineUtils.h"
#include "engine/console/GameConsole.h"
#include "engine/core/GameEngine.h"

#include <fmt/core.h>

namespace pelvorn {

namespace {

void report(std::string_view failure) {
    GameEngine::instance->gameConsole->addToArea(failure);
}

} // namespace

void LevelManager::addLevel(LevelClass levelClass, Xml xml, FrameClipClass frameClipClass) {
    levels.push_back(std::move(levelClass));
    levelsXML.push_back(std::move(xml));
    levelsFrameClipClass.push_back(std::move(frameClipClass));
}

void LevelManager::removeLevel(int index) {
    if (isRegistered(index)) {
        // Later entries move down by one in all three lists alike: after removing 1, the former
        // level 2 answers to 1.
        levels.erase(levels.begin() + index);
        levelsXML.erase(levelsXML.begin() + index);
        levelsFrameClipClass.erase(levelsFrameClipClass.begin() + index);
    }
}

void LevelManager::loadLevel(int id, std::function<void()> onLoadCallback) {
    unloadcurrentLevelIndex();
    if (!isRegistered(id)) {
        report(fmt::format("there is no level {}", id));
        dropCurrentLevel();
        return;
    }
    try {
        build(id, std::move(onLoadCallback));
    } catch (const std::exception& error) {
        report(error.what());
        dropCurrentLevel();
    }
}

void LevelManager::build(int id, std::function<void()> onLoadCallback) {
    // Shared with this call, since the level's own hooks may load another.
    const auto level = currentLevel = levels.at(id)();
    level->onLoadCallback = std::move(onLoadCallback);
    if (const Xml xml = levelsXML.at(id)) {
        level->parseEntityFromXML(*xml);
    } else if (const FrameClipClass& makeClip = levelsFrameClipClass.at(id)) {
        level->parseEntityFromFrameClip(makeClip());
    }
    level->load();
    // A hook that loaded another level has already settled the index; writing this id would pair
    // that level with the wrong entry.
    if (currentLevel == level) {
        currentLevelIndex = id;
    }
}

void LevelManager::unloadcurrentLevelIndex() {
    // The copy keeps the level alive through its own unload.
    if (const auto level = currentLevel; level && currentLevelIndex != -1) {
        level->unload();
        dropCurrentLevel();
        EngineUtils::freeMemoryGC();
    }
}

void LevelManager::destroy() {
    if (currentLevel) {
        currentLevel->destroy();
    }
    dropCurrentLevel();
    levels.clear();
    levelsXML.clear();
    levelsFrameClipClass.clear();
}

bool LevelManager::isRegistered(int index) const {
    return index >= 0 && index < std::ssize(levels);
}

void LevelManager::dropCurrentLevel() {
    currentLevelIndex = -1;
    currentLevel = nullptr;
}

} // namespace pelvorn
