#pragma once

#include "Tarnix/tools/Singleton.h"
#include "engine/EngineUtils.h"
#include "engine/core/base/GameObject.h"
#include "platform/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelvorn {

class AudioEngine;
class DisplayContainer;
class EngineConsole;
class FileManager;
class FrameRateOverlay;
class GameConsole;
class InputManager;
class KeyboardShortcut;
class LevelManager;
class MusicManager;
class PhysicsEngine;
class RenderingEngine;
class UIManager;

/// Owns the game objects, the display layers and the managers, and runs one step on every stage frame.
/// It is made by `createInstance(documentClass, fixedUpdateEnable = true, fixedUpdateRate = 60)`.
class GameEngine : public HostObject, public Singleton<GameEngine> {
public:
    /// The design size; set it before creating the engine.
    static inline int documentWidth = 640;
    static inline int documentHeight = 480;

    static constexpr double FRAMERATE_24 = EngineUtils::FRAMERATE_24;

    /// Shuts down at once if that has not happened yet, without calling `onDestroy`.
    ~GameEngine() override;

    /// The game clip, parent of the layers.
    DisplayContainer* documentClass;
    /// Clear, each step is measured on the clock.
    bool fixedUpdateEnable;
    int fixedUpdateRate;
    /// During a pass, the step in milliseconds. Between measured passes, the clock's reading at the end of the last.
    double deltaTime = 0;
    /// The step in frames of 41.6 ms.
    double deltaTimeFactor = 0;
    double timeScale = 1;
    bool isPause = false;
    /// Set by a game that has paused the sound for reasons of its own: `start` then leaves it paused.
    bool keepAudioPaused = false;
    /// In the order of registration, which is the order of updates.
    std::vector<GameObject*> gameObjects;

    // The managers, null after shutdown. Those behind plain pointers are freed by their `destroy`.
    std::unique_ptr<KeyboardShortcut> input;
    std::unique_ptr<EngineConsole> console;
    std::unique_ptr<GameConsole> gameConsole;
    /// Whether the console view may be toggled.
    bool consoleEnabled = false;
    PhysicsEngine* physicsEngine = nullptr;
    AudioEngine* audioEngine = nullptr;
    std::unique_ptr<RenderingEngine> renderingEngine;
    std::unique_ptr<InputManager> inputManager;
    FileManager* fileManager = nullptr;
    std::unique_ptr<UIManager> uiManager;
    std::unique_ptr<LevelManager> levelManager;
    MusicManager* musicManager = nullptr;

    /// The last step of a requested shutdown; it may delete the engine.
    std::function<void()> onDestroy;
    /// These are updated, with a step of 1, while the engine is paused.
    std::vector<GameObject*> pauseIgnoreObjects;
    std::vector<std::unique_ptr<DisplayContainer>> layers;

    const MemberTable& members() const override;

    /// Starts or resumes the loop, the tweens and the sound. `stop` pauses them.
    void start();
    void stop();
    /// Forgets the time since the last step.
    void resetTime();
    /// Asks for shutdown at the end of the next pass that is not paused.
    void destroy() { needToDestroy = true; }

    void addObject(GameObject& object, bool isLevelObject = false);
    /// Destroys the object if that has not happened yet. Safe during a pass.
    void removeObject(GameObject& object);

    template <class T>
    std::vector<T*> getObjectsByType() const {
        std::vector<T*> all;
        for (GameObject* object : gameObjects) {
            if (auto* match = dynamic_cast<T*>(object)) {
                all.push_back(match);
            }
        }
        return all;
    }
    template <class T>
    T* getObjectByType() const {
        const auto all = getObjectsByType<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::vector<GameObject*> getObjectsByName(std::string_view name) const;
    std::vector<GameObject*> getObjectsByTag(std::string_view tag) const;
    GameObject* getObjectByName(std::string_view name) const;
    GameObject* getObjectByTag(std::string_view tag) const;

    /// A new layer at that index among the game clip's children; -1 is the top.
    DisplayContainer& addLayer(std::string layerName, int index = -1);
    DisplayContainer* getLayer(std::string_view layerName) const;

    /// Destroys every object, clears the managers and pauses.
    void cmd_init();
    void cmd_loadLevel(int id);
    void cmd_pause() { stop(); }
    void cmd_resume() { start(); }
    void cmd_togglePause();
    void cmd_help();
    void cmd_echo(const std::string& text);
    void cmd_clear();
    void cmd_toggleConsole();
    void cmd_show(const std::string& what);
    void cmd_hide(const std::string& what);

private:
    friend Singleton;
    friend GameObject;

    explicit GameEngine(DisplayContainer& gameClip, bool isStepFixed = true, int stepsPerSecond = 60);

    void createConsole(DisplayContainer& layer);
    void restartStepClock();
    void mainloop();
    void updatePaused();
    void runPass();
    void shutDown();
    void destroyManagers();

    GameObject& adopt(std::unique_ptr<GameObject> object);
    void freeAfterFrame(std::unique_ptr<GameComponent> component);
    void freeDestroyed();

    /// In milliseconds.
    double fixedUpdateTime;
    /// The pass's index and bound, kept here so that a removal can correct them.
    int mainloop_i = 0;
    int mainloop_n = 0;
    bool isFirstStart = true;
    bool isDestroyed = false;
    bool needToDestroy = false;

    Connection frameListener_;
    std::unique_ptr<FrameRateOverlay> frameRateOverlay_;
    std::vector<std::unique_ptr<GameObject>> ownedObjects_;
    std::vector<std::unique_ptr<GameComponent>> removedComponents_;
    bool hasDestroyedObjects_ = false;
};

} // namespace pelvorn
