// The logic component's life: the start-up chain, the update, the application's focus and the end.

#include "game/components/logic/LogicComponent.h"

#include "Tarnix/console/EngineConsole.h"
#include "engine/core/GameEngine.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/GameObject.h"
#include "engine/core/rendering/RenderingEngine.h"
#include "game/Document.h"
#include "game/components/gui/GUIComponent.h"
#include "game/scripts/GameWorldScript.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"

namespace pelvorn {

namespace {

constexpr double LISTENER_ATTENUATION = 0.001;

// A console command and the name under which LogicMembers.cpp registers the member that it runs.
struct Command {
    const char* name;
    const char* handler;
};

// The command clearWorld runs level_clear, which also ends the run and its script, and not the
// method clearWorld, which clears the world alone. The array size has to follow the rows; a
// missing row would leave null names at the end.
constexpr std::array<Command, 12> COMMANDS{{
    {"set", "cmd_set"},
    {"get", "cmd_get"},
    {"exec", "exec"},
    {"init", "init"},
    {"script_output", "script_output"},
    {"clearWorld", "level_clear"},
    {"loadWorld", "level_load"},
    {"restartWorld", "level_restart"},
    {"printSaveInfo", "printSaveInfo"},
    {"printPoolInfo", "printPoolInfo"},
    {"mc_debug_info", "mc_debug_info"},
    {"createPlayer", "createPlayer"},
}};

} // namespace

// Bases are built in the order of the class declaration, so DeferredCall already exists when
// AssetCache receives it. The casts pick which base is handed over.
LogicComponent::LogicComponent(GameObject& owner)
    : MonoBehaviour(owner), Difficulty(*this, platform().random()), Progress(*this, *this, *this, *this),
      GameSounds(platform().random()), AssetCache(static_cast<DeferredCall&>(*this)),
      Scripts(static_cast<HostObject&>(*this)) {}

// Defined here because the header only declares GameWorldScript, and unique_ptr needs the full
// type to delete it.
LogicComponent::~LogicComponent() = default;

// Needs gameEngine, which onAwake sets. The cast throws std::bad_cast if the parent is not a
// Document.
Document& LogicComponent::document() const {
    return dynamic_cast<Document&>(*gameEngine->documentClass->parent());
}

void LogicComponent::onAwake() {
    gameEngine = GameEngine::instance;
    AudioEngine& audio = *gameEngine->audioEngine;
    audioListener = &audio.audioListener;
    audioListener->autoUpdateEnabled = false;
    audioListener->attenuation = LISTENER_ATTENUATION;
    audio.extended3d = false;
    sfxAudioCategory = audio.getAudioCategoryByName("default");
    musicAudioCategory = audio.getAudioCategoryByName("music");
}

// Begins the start-up chain, whose links are mostly deferred calls: init, run, assetsInit,
// loadAssetsComplete, gpuInit, gpuInitializedHandler, poolInit, poolLoad once per step, and
// logoHide. onUpdate then waits for updatePreloader and ends the chain with initComplete. The
// interface and the world object are created before luaInit and before the start-up script runs.
void LogicComponent::onStart() {
    if (gui) {
        return; // Scripts can call the hook, also from within the scene that it would replace.
    }
    if (debug_tf_enabled) {
        createDebugOverlay();
    }
    gui = &gameObject->addComponent<GUIComponent>();
    gui->gameLogic = this;
    gui->start();
    gameWorld = std::make_unique<GameWorldScript>(*this);
    startProcProf("luaInit");
    luaInit();
    invokeSoon([this] { init(); });
}

// Passes through three phases: start-up until inited, then the title, then gameplay. Deferred
// calls are pumped in the first and last only, so what is queued during the title, such as the
// first track below, waits for a gameplay update.
void LogicComponent::onUpdate(double dt) {
    updateDebugOverlay();
    runPostponed();
    if (!inited) {
        pumpDeferredCall();
        if (updatePreloader()) {
            document().logoDestroy();
            initComplete();
        }
    } else if (gameState == GAME_STATE_GAMEPLAY) {
        pumpDeferredCall();
        updateRun(dt);
        updateSoundLevels();
    } else if (updateTitle(*gui, document())) {
        fadeMusicIn();
        invokeSoon([this] { musicASComplete(); });
    }
}

// The listeners go first so that no resize or focus change reaches a half-destroyed component. The
// world may be missing if onStart never ran.
void LogicComponent::onDestroy() {
    enabled = inited = false;
    stageListeners_.clear();
    destroySounds();
    if (gameWorld) {
        gameWorld->destroy();
    }
    destroyEntities();
    luaDestroy();
    assetsDestroy();
    gpuDestroy();
    debug_tf.reset();
}

void LogicComponent::init() {
    execInit("init");
}

void LogicComponent::execInit(const std::string& scriptName) {
    // Inside a running script the call is put off and made again later, which is why the closure
    // copies the name.
    if (postpone([this, scriptName] { execInit(scriptName); })) {
        return;
    }
    runOnce(scriptName, [this] {
        endProcProf();
        // Once start-up is over, running a script this way only refreshes the variables; run would
        // begin the chain again.
        if (inited) {
            updateGameVars();
        } else {
            run();
        }
    });
}

void LogicComponent::run() {
    if (levelNameArr.empty()) {
        const std::string error = execError();
        warn("the start-up script declared no world{}{}", error.empty() ? "" : ": ", error);
        platform().exit(1);
        return;
    }
    updateGameVars();
    date = platform().host().epochMilliseconds();
    loadGame();
    invokeSoon([this] { assetsInit(); });
}

void LogicComponent::updateGameVars() {
    trace("###GAME_VARS_UPDATED");
}

void LogicComponent::assetsInit() {
    startProcProf("assetsInit");
    onLoadProgress = [this](double share) { gui->loadingBarUpdate(share); };
    onLoadComplete = [this] { loadAssetsComplete(); };
    gui->loadingBarUpdate(0);
    gui->loadingBarShow();
    trace("###ASSETS_CACHE");
    invokeSoon([this] {
        loadAssetsEmbedded();
        loadAssetsComplete();
    });
}

void LogicComponent::loadAssetsComplete() {
    endProcProf();
    trace("###ASSETS_CACHE_COMPLETE");
    invokeSoon([this] { gpuInit(); });
}

void LogicComponent::gpuInit() {
    startProcProf("gpuInit");
    const Stage& stage = platform().stage();
    gpuConfig = {.viewWidth = stage.stageWidth(), .viewHeight = stage.stageHeight()};
    trace("gpuConfig enableDepthAndStencil: {} useFastMem: {} antiAliasing: {}", gpuConfig.enableDepthAndStencil,
          gpuConfig.useFastMem, gpuConfig.antiAliasing);
    gpuConfig.enableDepthAndStencil = true;
    gpuConfig.useFastMem = false;
    gpuConfig.antiAliasing = 0;

    gpu = &platform().gpu();
    // Connected before init, so the signal arrives even if init raises it before returning.
    gpuReady_ = gpu->onInitialized.connect([this] { gpuInitializedHandler(); });
    gpu->init(gpuConfig);
    gpu->autoRender = false;
}

void LogicComponent::gpuInitializedHandler() {
    gpuReady_.disconnect();
    stageListeners_.push_back(platform().stage().onResize.connect([this] { onResize(); }));
    gpu->defaultFiltering = Filtering::Linear;
    gpuAssetsInit();
    gpu->setViewSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    endProcProf();
    // Called by hand because the stage event reports only later changes; it replaces the design
    // size with the measured one.
    onResize();
    trace("camera {} {}", stageCenterX, stageCenterY);
    if (debug_tf_enabled) {
        const DeviceInfo device = platform().host().device();
        debugPrint(fmt::format("{}, screen {}x{}", device.operatingSystem, device.screenWidth, device.screenHeight));
    }
    invokeSoon([this] { poolInit(); });
}

void LogicComponent::onResize() {
    const Stage& stage = platform().stage();
    measureStage(stage.stageWidth(), stage.stageHeight(), platform().settings().dpi);
    trace("###onResize {} {} {}", stageWidth, stageHeight, stageScale);
    gpu->setViewSize(stageWidth, stageHeight);
    if (debug_tf_enabled) {
        debugPrint(fmt::format("stage {}x{}, {} dpi", stageWidth, stageHeight, platform().settings().dpi));
    }
}

void LogicComponent::poolInit() {
    startProcProf("poolInit");
    gameWorld->init();
    invokeSoon([this] { poolLoad(); });
}

// Builds one step per deferred call, so updates go on in between. After start-up a call from a
// script does nothing.
void LogicComponent::poolLoad() {
    if (inited) {
        return;
    }
    if (buildNextPool(*this)) {
        invokeSoon([this] { poolLoad(); });
    } else {
        invokeSoon([this] { logoHide(); });
    }
}

void LogicComponent::logoHide() {
    endProcProf();
    gameState = GAME_STATE_PRELOADER;
}

void LogicComponent::initComplete() {
    startProcProf("initComplete");
    inited = true;
    gui->loadingBarHide();
    gui->init();
    gui->showStartMainMenu();
    addConsoleCommands();
    gameEngine->renderingEngine->render = [this] { render(); };
    createSounds();
    if (debug_tf_enabled) {
        debugPrint("initComplete");
        raiseDebugOverlay();
    }
    Stage& stage = platform().stage();
    stageListeners_.push_back(stage.onDeactivate.connect([this] { deactivate(); }));
    stageListeners_.push_back(stage.onActivate.connect([this] { activate(); }));
    endProcProf();
}

void LogicComponent::addConsoleCommands() {
    for (const auto& [command, handler] : COMMANDS) {
        // The console can outlive this component, so the closure holds a reference that can tell
        // when it is gone, and the command then returns an empty value. The member is looked up
        // once; its table is static and stays valid.
        gameEngine->console->addCommand(command, [self = ref(), member = members().find(handler)](Arguments words) {
            return self.isGone() ? Value() : member->call(self, words);
        });
    }
}

void LogicComponent::render() {
    platform().gpu().render();
}

void LogicComponent::gpuDestroy() {
    gpuReady_.disconnect();
    // The old function captures this. An empty lambda takes its place because calling an empty
    // std::function would throw.
    gameEngine->renderingEngine->render = [] {};
    gpu = nullptr;
}

void LogicComponent::activate() {
    gui->masterVolumeIsMute = false;
    gui->masterVolumeUpdate();
}

void LogicComponent::deactivate() {
    gui->masterVolumeIsMute = true;
    gui->masterVolumeUpdate();
}

void LogicComponent::saveBeforeExit() {
    if (hasUnsavedProgress()) {
        gui->saveGame();
    }
}

} // namespace pelvorn
