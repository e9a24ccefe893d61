/*
 * Registers the device for push messages and reacts to what the push service reports.
 * `pushNotificationInit` starts the registration and connects one listener, and the token answer
 * settles the waiting and initialised flags that the rest of the interface consults. Incoming
 * notifications can raise the daily-reward flag, while tag and post answers are only logged. Each
 * operation looks the service up again and does nothing beyond logging where push is unsupported.
 */
#include "game/components/gui/services/PushNotifications.h"

#include "game/components/logic/LogicComponent.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"

#include <fmt/core.h>

namespace pelvorn {

namespace {

// The adjacent literals join into a single JSON text, so quotes, commas and braces must balance
// across all three pieces and not within each. Both `headings` and `contents` carry an English and
// a Russian entry.
constexpr const char* DAILY_REWARD_NOTIFICATION = R"({"headings":{"en":"Daily Reward","ru":"Ежедневная награда"},)"
                                                  R"("contents":{"en":"Your daily reward is ready! Let's fun now!",)"
                                                  R"("ru":"Твоя ежедневная награда готова! Давай веселиться!"}})";

/// Null where push is not supported.
PushService* pushService() {
    Services* services = platform().services();
    // The null test comes first because `push()` may only be called on existing services.
    return services && services->push().isSupported() ? &services->push() : nullptr;
}

} // namespace

// The identifiers are copied from the settings once, so the platform must have its settings ready
// before this object is built.
PushNotifications::PushNotifications(ServiceLink& link)
    : ONESIGNAL_APP_ID(platform().settings().deployment.ONESIGNAL_APP_ID),
      GCM_PROJECT_NUMBER(platform().settings().deployment.GCM_PROJECT_NUMBER), link_(link) {}

void PushNotifications::pushNotificationInit() {
    PushService* push = pushService();
    if (!push) {
        link_.servicesOut("Push notifications are not supported on this platform");
        return;
    }
    if (!push->areNotificationsAvailable()) {
        link_.servicesOut("Notifications are not available!");
        // Both early returns leave the waiting flag unset, so a later connection check may try
        // again.
        return;
    }
    // Stays set until the token answer arrives, and meanwhile keeps the connection check from
    // starting a second registration.
    pushNotificationWaiting = true;
    link_.servicesOut("Initializing push notifications...");
    push->init(ONESIGNAL_APP_ID, GCM_PROJECT_NUMBER, true);
    link_.servicesOut("Push notifications initialized.");
    // A failed registration leaves the listener connected, so a retry must not connect another and
    // have each event handled twice.
    if (!pushListener_.isConnected()) {
        pushListener_ = push->onEvent.connect([this](const PushEvent& event) { onPushEvent(event); });
    }
}

void PushNotifications::pushNotificationDestroy() {
    // The listener captures `this`, so no event may reach it once the object is gone.
    pushListener_.disconnect();
}

void PushNotifications::setOneSignalTags() {
    if (PushService* push = pushService()) {
        link_.servicesOut("Setting custom tags..");
        // Sends the coin count as it stands now. The tag does not follow later changes by itself;
        // it is refreshed when progress is saved to the services.
        push->setTags({{"coin", link_.logic().coin}});
        link_.servicesOut("Custom tags set.");
    }
}

void PushNotifications::deleteOneSignalTags() {
    if (PushService* push = pushService()) {
        link_.servicesOut("deleting custom tags  for Tag1 and Tag2..");
        push->deleteTags({"Tag1", "Tag2"});
        link_.servicesOut("Custom tags deleted.");
    }
}

void PushNotifications::loadOneSignalTags() {
    if (PushService* push = pushService()) {
        link_.servicesOut("Loading tags...");
        push->loadTags();
        link_.servicesOut("requested load tags.");
    }
}

void PushNotifications::postNotificationDailyReward() {
    if (PushService* push = pushService()) {
        push->postNotification(DAILY_REWARD_NOTIFICATION);
    }
}

void PushNotifications::onNotification(const PushEvent& event) {
    link_.servicesOut(fmt::format("{}={},{},{}", event.type, event.text, event.badge, event.title));
    link_.servicesOut(event.text);
    // The word may stand anywhere in the text, and its presence alone raises the flag. Nothing in
    // this class lowers it again, so the reward waits until the reader clears it.
    if (event.text.find("dailyRewardEnabled") != std::string::npos) {
        dailyRewardEnabled = true;
        link_.servicesOut("Daily Reward Notification!");
    }
}

void PushNotifications::onPushEvent(const PushEvent& event) {
    const auto& type = event.type;
    if (type == response::TOKEN_REGISTERED) {
        pushNotificationWaiting = false;
        pushNotificationInited = true;
        // The token lets its holder send to this device, so it stays out of the log.
        link_.servicesOut("token registered:");
    } else if (type == response::TOKEN_REG_FAILED) {
        // Clearing both flags is what allows another attempt; after a success the initialised flag
        // blocks it.
        pushNotificationWaiting = false;
        pushNotificationInited = false;
        link_.servicesOut(fmt::format("reg failed: {}={}", event.errorId, event.errorMessage));
    } else if (type == response::FOREGROUND_NOTIFICATION || type == response::RESUMED_FROM_NOTIFICATION) {
        // Handled alike, so the reward counts whether the message arrives during play or the
        // player returns to the game through it.
        onNotification(event);
    } else if (type == response::ALERT_DISMISSED) {
        link_.servicesOut("dismissed alert " + event.text);
    } else if (type == response::TAGS_LOADED) {
        link_.servicesOut("Tags loaded: " + event.text);
    } else if (type == response::LOAD_TAGS_FAILED) {
        link_.servicesOut(fmt::format("Load tags failed:{}/{}", event.errorMessage, event.errorId));
    } else if (type == response::POST_NOTIFICATION_SUCCEEDED) {
        link_.servicesOut("Post succeeded -response: " + event.text);
    } else if (type == response::POST_NOTIFICATION_FAILED) {
        link_.servicesOut(fmt::format("post notification failed: {}={}", event.errorId, event.errorMessage));
    }
}

} // namespace pelvorn
