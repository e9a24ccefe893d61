#pragma once

#include "platform/services/GameServices.h"
#include "platform/services/PushService.h"
#include "platform/services/ShareSheet.h"

#include <memory>

namespace pelvorn {

class AnswerQueue;
class Phrasebook;
class Platform;
class SnapshotStore;

/// The services of a platform that has them. These versions run on the device, keep their files under `services/` in
/// the data folder and reach no network.
class Services {
public:
    /// Touches no file, and no part of the platform but its settings, events, stage and phrases.
    explicit Services(Platform& platform);
    ~Services();

    GameServices& gameServices();
    PushService& push();
    ShareSheet& shareSheet();
    /// The platform's, whose language the game sets.
    const Phrasebook& phrases() const;

    /// The services' far side, for the driver and the tests.
    AnswerQueue& answers();
    SnapshotStore& snapshots();
    void notify(std::string payload);
    void dismissAlert(std::string alert);

private:
    struct OnDevice;
    std::unique_ptr<OnDevice> onDevice_;
};

} // namespace pelvorn
