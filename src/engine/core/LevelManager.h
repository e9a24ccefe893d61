#pragma once

#include "Tarnix/tools/Singleton.h"
#include "engine/core/Level.h"

namespace pelvorn {

/// The registry of level types, and the one level that is loaded.
class LevelManager : public Singleton<LevelManager> {
public:
    /// A type is given as the function that makes one.
    using LevelClass = std::function<std::shared_ptr<Level>()>;
    using FrameClipClass = std::function<std::shared_ptr<FrameClip>()>;
    using Xml = std::shared_ptr<const pugi::xml_document>;

    /// Set from before the level is parsed, so that the level objects made then join it.
    std::shared_ptr<Level> currentLevel;
    int currentLevelIndex = -1;
    /// The registry, as three parallel lists.
    std::vector<LevelClass> levels;
    std::vector<Xml> levelsXML;
    std::vector<FrameClipClass> levelsFrameClipClass;

    /// The level is built from the description when there is one, or else from a new clip.
    void addLevel(LevelClass levelClass, Xml xml = nullptr, FrameClipClass frameClipClass = nullptr);
    void removeLevel(int index);
    /// Replaces the current level. A failure, an index outside the registry included, is printed on the console
    /// and leaves no level.
    void loadLevel(int id, std::function<void()> onLoadCallback = nullptr);
    void unloadcurrentLevelIndex();
    void destroy();

private:
    friend Singleton;
    LevelManager() = default;

    bool isRegistered(int index) const;
    void build(int id, std::function<void()> onLoadCallback);
    void dropCurrentLevel();
};

} // namespace pelvorn
