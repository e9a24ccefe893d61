#pragma once

#include "engine/Game.h"
#include "engine/console/GameConsole.h"
#include "engine/core/base/MonoBehaviour.h"
#include "platform/stage/FrameClip.h"
#include "platform/stage/Shape.h"
#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace pelvorn {

/// Writes what happens to it into a journal, and does what the test tells it to.
struct Probe : MonoBehaviour {
    std::string& journal;
    std::string label;
    std::function<void()> whenStarted = [] {};
    std::function<void()> whenUpdated = [] {};
    std::function<void()> whenDestroyed = [] {};
    double lastStep = 0;

    Probe(GameObject& owner, std::string& sharedJournal, std::string probeLabel)
        : MonoBehaviour(owner), journal(sharedJournal), label(std::move(probeLabel)) {}

    void onStart() override {
        journal += "+" + label;
        whenStarted();
    }
    void onUpdate(double dt) override {
        journal += label;
        lastStep = dt;
        whenUpdated();
    }
    void onDestroy() override {
        journal += "-" + label;
        whenDestroyed();
    }
};

/// A running engine of 800x480 with a fixed step.
struct EngineFixture : testing::Test, TestPlatform {
    Stage& stage = platform().stage();
    std::string journal;
    std::vector<std::string> printed;
    std::unique_ptr<Game> game;
    GameEngine* engine = nullptr;
    Connection printing;

    EngineFixture() { launch(); }

    void launch(bool fixedStep = true) {
        game.reset();
        GameEngine::documentWidth = 800;
        game = std::make_unique<Game>();
        game->fixedUpdateEnable = fixedStep;
        stage.addChild(*game);
        engine = GameEngine::instance;
        printing = engine->gameConsole->onPrint.connect([this](std::string_view line) { printed.emplace_back(line); });
    }

    /// A new object with one probe that is already started.
    Probe& spawn(const std::string& name) {
        Probe& probe = GameObject::create(name).addComponent<Probe>(journal, name);
        probe.started = true;
        return probe;
    }

    std::string takeJournal() { return std::exchange(journal, ""); }

    /// Runs a frame and gives what the probes wrote in it.
    std::string pass() {
        journal.clear();
        step();
        return takeJournal();
    }
};

inline std::unique_ptr<Shape> block(const Rectangle& place, std::uint32_t color) {
    auto shape = std::make_unique<Shape>();
    shape->fillRect(place, {color});
    return shape;
}

/// A clip of 20x10 around its origin, whose frame n has the colour n.
inline std::unique_ptr<FrameClip> numberedClip(int frames) {
    auto clip = std::make_unique<FrameClip>();
    for (int frame = 1; frame <= frames; ++frame) {
        clip->addFrame(block({-10, -5, 20, 10}, frame));
    }
    return clip;
}

} // namespace pelvorn
