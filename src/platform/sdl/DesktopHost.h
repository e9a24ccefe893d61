#pragma once

#include "platform/Host.h"
#include "platform/sdl/SdlFont.h"

#include <chrono>

#include <sys/types.h>

namespace pelvorn {

/// The real machine. The screen and the clipboard need an open `Window`.
class DesktopHost : public Host {
public:
    /// Restores the default handling of child signals, on which `reapOpeners` relies.
    DesktopHost();

    double milliseconds() const override;
    double epochMilliseconds() const override;
    DeviceInfo device() const override;
    Font& font() override { return font_; }
    void openAddress(const std::string& address) override;
    std::vector<std::string> reapOpeners() override;
    void setClipboard(const std::string& text) override;

private:
    struct Opener {
        pid_t process;
        std::string address;
    };

    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
    SdlFont font_;
    /// The processes started for addresses, until they are seen to have ended.
    std::vector<Opener> openers_;
};

} // namespace pelvorn
