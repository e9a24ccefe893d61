/*
 * Builds the engine and drives the game from the stage's frame event. The constructor stacks the
 * layers and makes the managers; the first `start` connects `mainloop`, which runs a pass of
 * updates, physics and rendering, or updates only `pauseIgnoreObjects` while paused. Objects may
 * come and go in the middle of a pass: `removeObject` corrects the pass's index and bound, and
 * `freeDestroyed` releases the memory once the pass is over. `shutDown` takes down the objects,
 * then the managers, then the layers.
 */
#include "engine/core/GameEngine.h"

#include "Tarnix/console/EngineConsole.h"
#include "Tarnix/fileManager/FileManager.h"
#include "Tarnix/input/KeyboardShortcut.h"
#include "Tarnix/math/MathUtils.h"
#include "engine/console/GameConsole.h"
#include "engine/core/InputManager.h"
#include "engine/core/LevelManager.h"
#include "engine/core/MusicManager.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/physics/PhysicsEngine.h"
#include "engine/core/rendering/RenderingEngine.h"
#include "engine/ui/UIManager.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/stage/FrameRateOverlay.h"
#include "platform/stage/Stage.h"
#include "platform/stage/Tweens.h"

#include <algorithm>

namespace pelvorn {

namespace {

double now() {
    return platform().host().milliseconds();
}

using Label = std::string GameObject::*;

std::vector<GameObject*> allLabelled(const std::vector<GameObject*>& objects, Label label, std::string_view text) {
    std::vector<GameObject*> matches;
    std::ranges::copy_if(objects, std::back_inserter(matches),
                         [&](const GameObject* object) { return object->*label == text; });
    return matches;
}

// The label is a pointer to member that serves as the projection, so one search does for names and
// tags. Among duplicates, the object registered first wins.
GameObject* firstLabelled(const std::vector<GameObject*>& objects, Label label, std::string_view text) {
    const auto found = std::ranges::find(objects, text, label);
    return found == objects.end() ? nullptr : *found;
}

} // namespace

// The rate becomes a step length: 60 steps a second give 1000 / 60, about 16.67 ms. It is a
// divisor, so it must be above 0.
GameEngine::GameEngine(DisplayContainer& gameClip, bool isStepFixed, int stepsPerSecond)
    : documentClass(&gameClip), fixedUpdateEnable(isStepFixed), fixedUpdateRate(stepsPerSecond),
      fixedUpdateTime(1000.0 / stepsPerSecond) {
    // Each call puts its layer above the last, so the order here is the stacking order: the
    // console covers the user interface, and the debug layer covers both.
    addLayer("UIContentUnderLayer");
    DisplayContainer& renderingLayer = addLayer("RenderingEngineContentLayer");
    addLayer("PhysicsEngineDebugLayer");
    DisplayContainer& uiLayer = addLayer("UIContentOverLayer");
    DisplayContainer& consoleLayer = addLayer("ConsoleLayer");
    DisplayContainer& debugLayer = addLayer("GameEngineDebugLayer");
    MathUtils::tablesInit();

    Stage& stage = platform().stage();
    fileManager = FileManager::createInstance();
    inputManager = InputManager::createInstance(stage);
    input = KeyboardShortcut::createInstance(stage);
    input->addShortcutActivation(bindFunction([this] { cmd_toggleConsole(); }), {KeyCodes::TILDE});
    createConsole(consoleLayer);
    frameRateOverlay_ = std::make_unique<FrameRateOverlay>();
    frameRateOverlay_->attach(stage, debugLayer);
    platform().tweens().registerKinds({TweenKind::Color, TweenKind::CurveModifiers, TweenKind::Display,
                                       TweenKind::Filter, TweenKind::Sound, TweenKind::Text});
    physicsEngine = PhysicsEngine::createInstance();
    audioEngine = AudioEngine::createInstance();
    audioEngine->addAudioCategory(std::make_unique<AudioCategory>("music", 1));
    renderingEngine = RenderingEngine::createInstance(renderingLayer);
    uiManager = UIManager::createInstance(uiLayer);
    levelManager = LevelManager::createInstance();
    musicManager = MusicManager::createInstance();
}

GameEngine::~GameEngine() {
    shutDown();
}

// Help, echo, clear and toggle work on `gameConsole`, which is made last, so no command may run
// before this method ends.
void GameEngine::createConsole(DisplayContainer& layer) {
    console = EngineConsole::createInstance();
    console->addCommand("help", bindFunction([this] { cmd_help(); }));
    console->addCommand("echo", bindFunction([this](const std::string& text) { cmd_echo(text); }));
    console->addCommand("clear", bindFunction([this] { cmd_clear(); }));
    console->addCommand("toggleconsole", bindFunction([this] { cmd_toggleConsole(); }));
    console->addCommand("togglepause", bindFunction([this] { cmd_togglePause(); }));
    console->addCommand("show", bindFunction([this](const std::string& what) { cmd_show(what); }));
    console->addCommand("hide", bindFunction([this](const std::string& what) { cmd_hide(what); }));
    gameConsole = std::make_unique<GameConsole>(layer);
}

// What destroys objects is not listed: the game keeps pointers to them, and a script must not make those dangle.
const MemberTable& GameEngine::members() const {
    // Built on the first call and then kept. The entries take the engine as an argument, so the
    // table is not tied to one instance.
    static const MemberTable table = Members<GameEngine>("GameEngine")
                                         .constant("FRAMERATE_24", FRAMERATE_24)
                                         .readOnly("documentWidth", [](GameEngine&) { return documentWidth; })
                                         .readOnly("documentHeight", [](GameEngine&) { return documentHeight; })
                                         .field("documentClass", &GameEngine::documentClass)
                                         .readOnly("fixedUpdateEnable", &GameEngine::fixedUpdateEnable)
                                         .readOnly("fixedUpdateRate", &GameEngine::fixedUpdateRate)
                                         .field("deltaTime", &GameEngine::deltaTime)
                                         .field("deltaTimeFactor", &GameEngine::deltaTimeFactor)
                                         .field("timeScale", &GameEngine::timeScale)
                                         .field("isPause", &GameEngine::isPause)
                                         .field("gameObjects", &GameEngine::gameObjects)
                                         .field("gameConsole", &GameEngine::gameConsole)
                                         .field("consoleEnabled", &GameEngine::consoleEnabled)
                                         .field("physicsEngine", &GameEngine::physicsEngine)
                                         .field("audioEngine", &GameEngine::audioEngine)
                                         .field("renderingEngine", &GameEngine::renderingEngine)
                                         .field("inputManager", &GameEngine::inputManager)
                                         .field("fileManager", &GameEngine::fileManager)
                                         .field("musicManager", &GameEngine::musicManager)
                                         .field("layers", &GameEngine::layers)
                                         .method("start", &GameEngine::start)
                                         .method("stop", &GameEngine::stop)
                                         .method("resetTime", &GameEngine::resetTime)
                                         .method("getObjectsByName", &GameEngine::getObjectsByName)
                                         .method("getObjectsByTag", &GameEngine::getObjectsByTag)
                                         .method("getObjectByName", &GameEngine::getObjectByName)
                                         .method("getObjectByTag", &GameEngine::getObjectByTag)
                                         .method("getLayer", &GameEngine::getLayer)
                                         .method("cmd_pause", &GameEngine::cmd_pause)
                                         .method("cmd_resume", &GameEngine::cmd_resume)
                                         .method("cmd_togglePause", &GameEngine::cmd_togglePause)
                                         .method("cmd_help", &GameEngine::cmd_help)
                                         .method("cmd_echo", &GameEngine::cmd_echo)
                                         .method("cmd_clear", &GameEngine::cmd_clear)
                                         .method("cmd_toggleConsole", &GameEngine::cmd_toggleConsole)
                                         .method("cmd_show", &GameEngine::cmd_show)
                                         .method("cmd_hide", &GameEngine::cmd_hide);
    return table;
}

// The step clock restarts first, so that in measured mode the time spent paused does not arrive as
// one huge step.
void GameEngine::start() {
    restartStepClock();
    isPause = false;
    // The listener is connected once and stays through every pause; a second connection would run
    // two passes a frame.
    if (std::exchange(isFirstStart, false)) {
        frameListener_ = platform().stage().onEnterFrame.connect([this] { mainloop(); });
    }
    platform().tweens().resumeAll();
    if (!keepAudioPaused) {
        audioEngine->resume();
    }
}

// `mainloop` reads `isPause` only at its start, so a pass already under way still updates the
// remaining objects, simulates and renders.
void GameEngine::stop() {
    isPause = true;
    platform().tweens().pauseAll();
    audioEngine->pause();
}

// The factor is cleared too, because `mainloop` hands the last one to the audio engine before
// `runPass` computes the next. Called from an object's update, this leaves the rest of that pass
// with a step of 0.
void GameEngine::resetTime() {
    restartStepClock();
    deltaTimeFactor = 0;
}

void GameEngine::restartStepClock() {
    deltaTime = fixedUpdateEnable ? 0 : now();
}

// A paused frame returns before `needToDestroy` is read, so a requested shutdown waits until the
// game resumes. Audio is updated in both cases.
void GameEngine::mainloop() {
    audioEngine->update(deltaTimeFactor);
    if (isPause) {
        updatePaused();
        freeDestroyed();
        return;
    }
    runPass();
    freeDestroyed();
    if (needToDestroy) {
        shutDown();
        // The callback moves to a local first, since it may delete the engine and the member with
        // it. Nothing after the call may touch `this`.
        if (const auto done = std::exchange(onDestroy, nullptr)) {
            done();
        }
    }
}

// An object destroyed here keeps its place in the list, and its memory, until `freeDestroyed` runs
// after the loop. `timeScale` has no effect on these updates.
void GameEngine::updatePaused() {
    for (std::size_t i = 0; i < pauseIgnoreObjects.size(); ++i) { // NOLINT(modernize-loop-convert): it may grow
        pauseIgnoreObjects[i]->update(1);
    }
}

void GameEngine::runPass() {
    // In measured mode `deltaTime` still holds the clock reading from the end of the last pass. If
    // that was 5000 and it is now 5020.8, the step is 20.8 ms; a `timeScale` of 0.5 makes it 10.4,
    // and the factor is 10.4 / 41.6 = 0.25.
    deltaTime = (fixedUpdateEnable ? fixedUpdateTime : now() - deltaTime) * timeScale;
    deltaTimeFactor = deltaTime / FRAMERATE_24;

    // An object added by an update lies beyond this bound and waits for the next pass, unless a
    // removal meanwhile resets the bound to the list's new size.
    mainloop_n = static_cast<int>(gameObjects.size());
    renderingEngine->cameraImage->lock();
    for (mainloop_i = 0; mainloop_i < mainloop_n; ++mainloop_i) {
        if (GameObject* object = gameObjects[mainloop_i]; object->active) {
            object->update(deltaTimeFactor);
        }
    }
    physicsEngine->simulate(deltaTimeFactor);
    renderingEngine->render();

    if (!fixedUpdateEnable) {
        restartStepClock();
    }
}

// This stores pointers only; `adopt` is what gives the engine ownership. A second registration is
// ignored, as it would mean two updates a pass. A level object also joins the current level's
// entities, which are destroyed when the level unloads.
void GameEngine::addObject(GameObject& object, bool isLevelObject) {
    if (object.isDestroyed() || std::ranges::find(gameObjects, &object) != gameObjects.end()) {
        return;
    }
    gameObjects.push_back(&object);
    if (isLevelObject && levelManager->currentLevel) {
        levelManager->currentLevel->entities.push_back(&object);
    }
}

void GameEngine::removeObject(GameObject& object) {
    if (!object.isDestroyed()) {
        object.destroy(); // Which comes back here.
        return;
    }
    if (const auto place = std::ranges::find(gameObjects, &object); place != gameObjects.end()) {
        // The loop adds 1 after each update, so a removal at or before the index must step it
        // back. With A, B, C, D and C updating at index 2, removing B leaves A, C, D and index 1;
        // the increment gives 2, which is D. Otherwise D would miss its update.
        if (mainloop_i >= place - gameObjects.begin()) {
            --mainloop_i;
        }
        gameObjects.erase(place);
        mainloop_n = static_cast<int>(gameObjects.size());
    }
    if (levelManager->currentLevel) {
        std::erase(levelManager->currentLevel->entities, &object);
    }
    hasDestroyedObjects_ = true;
}

// The returned reference survives growth of the vector, because only the owning pointers move.
GameObject& GameEngine::adopt(std::unique_ptr<GameObject> object) {
    return *ownedObjects_.emplace_back(std::move(object));
}

void GameEngine::freeAfterFrame(std::unique_ptr<GameComponent> component) {
    removedComponents_.push_back(std::move(component));
}

// Each is out of its list before it is freed, because a destructor may make or destroy others.
void GameEngine::freeDestroyed() {
    // Destructors may destroy more objects or hand over more components, so this repeats until a
    // round leaves nothing. The flag is cleared before the walk; clearing it afterwards would lose
    // what a destructor set.
    while (hasDestroyedObjects_ || !removedComponents_.empty()) {
        std::exchange(removedComponents_, {}).clear();
        hasDestroyedObjects_ = false;
        // Newest first: an object may borrow from those made before it.
        for (auto i = std::ssize(ownedObjects_) - 1; i >= 0; --i) {
            if (ownedObjects_[i]->isDestroyed()) {
                // The object lives to the end of this block, by when the pause list has dropped
                // its pointer. Erasing at `i` shifts only entries already visited, so the downward
                // walk misses none.
                const auto object = std::move(ownedObjects_[i]);
                ownedObjects_.erase(ownedObjects_.begin() + i);
                std::erase(pauseIgnoreObjects, object.get());
            }
        }
    }
}

std::vector<GameObject*> GameEngine::getObjectsByName(std::string_view name) const {
    return allLabelled(gameObjects, &GameObject::name, name);
}

std::vector<GameObject*> GameEngine::getObjectsByTag(std::string_view tag) const {
    return allLabelled(gameObjects, &GameObject::tag, tag);
}

GameObject* GameEngine::getObjectByName(std::string_view name) const {
    return firstLabelled(gameObjects, &GameObject::name, name);
}

GameObject* GameEngine::getObjectByTag(std::string_view tag) const {
    return firstLabelled(gameObjects, &GameObject::tag, tag);
}

// The index counts the clip's children, while `layers` keeps the order of creation: a layer added
// at 0 is lowest on screen but last in `layers`.
DisplayContainer& GameEngine::addLayer(std::string layerName, int index) {
    auto layer = std::make_unique<DisplayContainer>();
    layer->name = std::move(layerName);
    documentClass->addChildAt(*layer, index == -1 ? documentClass->numChildren() : index);
    return *layers.emplace_back(std::move(layer));
}

DisplayContainer* GameEngine::getLayer(std::string_view layerName) const {
    const auto found = std::ranges::find(layers, layerName, &DisplayContainer::name);
    return found == layers.end() ? nullptr : found->get();
}

// Destroying one object can take others with it, so the front is read afresh each time. The loop
// ends because `destroy` leads to `removeObject`, which shortens the list.
void GameEngine::cmd_init() {
    while (!gameObjects.empty()) {
        gameObjects.front()->destroy();
    }
    platform().tweens().removeAll();
    audioEngine->stop();
    physicsEngine->clear();
    renderingEngine->clearViewport();
    uiManager->reset();
    musicManager->stop();
    cmd_pause();
}

void GameEngine::cmd_loadLevel(int id) {
    levelManager->loadLevel(id);
    cmd_resume();
}

void GameEngine::cmd_togglePause() {
    isPause ? cmd_resume() : cmd_pause();
}

void GameEngine::cmd_help() {
    gameConsole->printCommandList();
}

void GameEngine::cmd_echo(const std::string& text) {
    gameConsole->addToArea("echo " + text);
}

void GameEngine::cmd_clear() {
    gameConsole->clearArea();
}

// The tilde shortcut and the console command both end here, so `consoleEnabled` governs both.
void GameEngine::cmd_toggleConsole() {
    if (consoleEnabled) {
        gameConsole->toggle();
    }
}

void GameEngine::cmd_show(const std::string& what) {
    if (what == "fps") {
        frameRateOverlay_->show();
    }
}

void GameEngine::cmd_hide(const std::string& what) {
    if (what == "fps") {
        frameRateOverlay_->hide();
    }
}

// The flag is set before any work, so a nested call, or the destructor after a requested shutdown,
// returns at once. The frame listener goes first, so that no further pass starts. Objects go while
// the managers exist, because `removeObject` reads `levelManager` and `cmd_init` calls several
// others.
void GameEngine::shutDown() {
    if (std::exchange(isDestroyed, true)) {
        return;
    }
    frameListener_.disconnect();
    levelManager->unloadcurrentLevelIndex();
    cmd_init();
    freeDestroyed();
    destroyManagers();
    layers.clear();
    documentClass = nullptr;
    clearInstance();
}

// Each plain pointer is null before its manager's `destroy` runs, so code called from there cannot
// reach the manager through the engine. From `uiManager` on, the order is the reverse of the
// constructor's.
void GameEngine::destroyManagers() {
    levelManager->destroy();
    levelManager.reset();
    std::exchange(fileManager, nullptr)->destroy();
    std::exchange(musicManager, nullptr)->destroy();
    std::exchange(audioEngine, nullptr)->destroy();
    std::exchange(physicsEngine, nullptr)->destroy();
    uiManager.reset();
    renderingEngine.reset();
    frameRateOverlay_.reset();
    gameConsole.reset();
    console.reset();
    input.reset();
    inputManager.reset();
}

} // namespace pelvorn
