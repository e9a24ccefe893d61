#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelvorn {

class Font;

/// What the machine tells about itself.
struct DeviceInfo {
    std::string operatingSystem;
    std::string language = "en";
    std::vector<std::string> preferredLanguages;
    std::string runtimeType;
    std::string runtimeVersion;
    std::string touchScreenType = "none";
    int screenWidth = 0;
    int screenHeight = 0;
    int maxTouchPoints = 10;
};

/// The outside world as the platform sees it: a desktop for the game, a virtual one for the driver and the tests.
class Host {
public:
    virtual ~Host() = default;

    /// Milliseconds since launch; never goes back.
    virtual double milliseconds() const = 0;
    /// The wall clock, in milliseconds since the epoch.
    virtual double epochMilliseconds() const = 0;
    virtual DeviceInfo device() const = 0;
    /// Measures and draws the text of text fields.
    virtual Font& font() = 0;
    /// Hands an address that the platform has checked to the browser or mail program. Throws when nothing can be
    /// started for it; one that starts and then fails is among what the next `reapOpeners` gives.
    virtual void openAddress(const std::string& address) = 0;
    /// Waits for every program started for an address that has ended since the last call, so that none stays behind
    /// as a defunct process, and gives the addresses of those that failed. The platform calls it once a frame.
    virtual std::vector<std::string> reapOpeners() { return {}; }
    virtual void setClipboard(const std::string& text) = 0;
};

} // namespace pelvorn
