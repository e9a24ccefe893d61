#pragma once

#include "drive/Driver.h"
#include "drive/Scenario.h"

namespace pelvorn {

/// A launch of the game in which the scenarios' bot plays.
class BotRun {
public:
    /// Returns at the main menu.
    explicit BotRun(const DriverOptions& options = {});

    Driver& driver() { return driver_; }

    /// Loads the world and plays until the heat is up and every kind of enemy has come once.
    void warmUp(const std::string& theme);
    /// Plays one frame and tells what it cost.
    FrameStats playFrame();

private:
    Driver driver_;
    Scenario scenario_{driver_};
    Function warmUp_;
    Function playFrame_;
};

} // namespace pelvorn
