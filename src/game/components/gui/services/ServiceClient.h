#pragma once

#include <cstdint>

namespace pelvorn {

class LogicComponent;

/// What the services need from the rest of the interface.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    virtual LogicComponent& logic() = 0;
    virtual void lock() = 0;
    /// Must do nothing while `Ads::adHoldsLock`, and otherwise also hides the ad-wait page.
    virtual void unlock() = 0;
    virtual void saveGame() = 0;
    virtual void showAdWaitPage() = 0;
    virtual void menu_coinUpdate() = 0;
    virtual void menu_topKillRecordUpdate(std::int64_t topKillRecord) = 0;
    /// After a cloud copy has loaded: shows its worlds, its coins on the menu and the HUD, and its language.
    virtual void showLoadedProgress() = 0;
};

} // namespace pelvorn
