#pragma once

#include "game/components/gui/services/ServiceLink.h"
#include "platform/services/PushService.h"

namespace pelvorn {

/// Push registration, the tag that follows the player's coins, and the daily reward.
class PushNotifications {
public:
    const std::string ONESIGNAL_APP_ID;
    const std::string GCM_PROJECT_NUMBER;
    bool pushNotificationWaiting = false;
    bool pushNotificationInited = false;
    /// A daily-reward notification has arrived; the level-failed page reads and clears this.
    bool dailyRewardEnabled = false;

    explicit PushNotifications(ServiceLink& link);

    void pushNotificationInit();
    void pushNotificationDestroy();
    void setOneSignalTags();
    void deleteOneSignalTags();
    void loadOneSignalTags();
    void postNotificationDailyReward();
    void onNotification(const PushEvent& event);

private:
    void onPushEvent(const PushEvent& event);

    ServiceLink& link_;
    Connection pushListener_;
};

} // namespace pelvorn
