/*
 * Builds the on-device services as one hidden object and hands out references into it, which stay
 * valid as long as the Services object lives. Game services and push share one answer queue and
 * one folder.
 */
#include "platform/services/Services.h"

#include "platform/Platform.h"
#include "platform/services/local/ClipboardShare.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/services/local/LocalPush.h"

namespace pelvorn {

// Members are built in this order and destroyed in reverse: the queue and the folder must stay
// above the services that are constructed from them.
struct Services::OnDevice {
    const Phrasebook& phrases;
    std::filesystem::path folder;
    AnswerQueue answers;
    LocalGameServices gameServices;
    LocalPush push;
    ClipboardShare shareSheet;

    explicit OnDevice(Platform& platform)
        : phrases(platform.phrases()), folder(platform.settings().dataDir / "services"), answers(platform.events()),
          gameServices(platform, phrases, answers, folder), push(platform, answers, folder), shareSheet(platform) {}
};

Services::Services(Platform& platform) : onDevice_(std::make_unique<OnDevice>(platform)) {}

// Defined here because the unique_ptr can delete OnDevice only where that type is complete.
Services::~Services() = default;

GameServices& Services::gameServices() {
    return onDevice_->gameServices;
}

PushService& Services::push() {
    return onDevice_->push;
}

ShareSheet& Services::shareSheet() {
    return onDevice_->shareSheet;
}

AnswerQueue& Services::answers() {
    return onDevice_->answers;
}

SnapshotStore& Services::snapshots() {
    return onDevice_->gameServices.snapshots();
}

const Phrasebook& Services::phrases() const {
    return onDevice_->phrases;
}

void Services::notify(std::string payload) {
    onDevice_->push.receive(std::move(payload));
}

void Services::dismissAlert(std::string alert) {
    onDevice_->push.dismissAlert(std::move(alert));
}

} // namespace pelvorn
