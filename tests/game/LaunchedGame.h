/*
 * Launches the whole game on a test platform, for tests that need it running.
 */
#pragma once

#include "app/Main.h"
#include "engine/core/GameEngine.h"
#include "engine/core/base/GameObject.h"
#include "game/components/logic/LogicComponent.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelvorn {

/// The whole game, just launched.
class LaunchedGame : public testing::Test, public TestPlatform {
protected:
    // Looked up afresh at each call, as some tests replace the logic object. A few steps have to
    // run before it exists.
    static LogicComponent& logic() {
        return *GameEngine::instance->getObjectByName("logic")->getComponent<LogicComponent>();
    }

    void finishStartUp() {
        step(40);
        ASSERT_TRUE(logic().inited);
    }

    Main document;
};

} // namespace pelvorn
