#pragma once

#include "platform/EventQueue.h"
#include "platform/Host.h"
#include "platform/Random.h"
#include "platform/Settings.h"

#include <memory>
#include <optional>

namespace pelvorn {

class Assets;
class Gpu;
class Mixer;
class NoticeBoard;
class Phrasebook;
class Services;
class Stage;
class Tweens;

/// Everything that one launch stands on. It is made first and destroyed last, and there is one at a time.
class Platform {
public:
    static constexpr int FRAME_RATE = 60;

    Platform(Settings settings, Host& host);
    ~Platform();

    const Settings& settings() const { return settings_; }
    Host& host() { return host_; }
    Random& random() { return random_; }
    EventQueue& events() { return events_; }
    Assets& assets() { return *assets_; }
    Tweens& tweens() { return *tweens_; }
    Mixer& mixer() { return *mixer_; }
    Gpu& gpu() { return *gpu_; }
    Stage& stage() { return *stage_; }
    /// The fixed words of the platform's own screens, in the language that the game last set.
    Phrasebook& phrases() { return *phrases_; }
    /// Where the platform tells the player, for a moment, of what went wrong outside the game.
    NoticeBoard& notices() { return *notices_; }
    /// Null on a platform without services.
    Services* services() { return services_.get(); }

    /// One stage frame: input, waiting events, the ends of sounds, tweens, then the stage's frame listeners.
    void frame();

    /// Opens an https or mailto address outside the game, and throws for any other. When nothing opens it, the player
    /// is told, then or in a later frame.
    void openAddress(const std::string& address);

    /// Closes the application: whoever calls `frame` stops and exits with this code.
    void exit(int code) { exitCode_ = exitCode_.value_or(code); }
    std::optional<int> exitCode() const { return exitCode_; }

private:
    void noticeFailedOpenings();

    Settings settings_;
    Host& host_;
    Random random_;
    EventQueue events_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Phrasebook> phrases_;
    std::unique_ptr<NoticeBoard> notices_;
    std::unique_ptr<Services> services_;
    std::optional<int> exitCode_;
};

/// The platform of the current launch.
Platform& platform();

} // namespace pelvorn
