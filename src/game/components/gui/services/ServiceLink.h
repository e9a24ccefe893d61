#pragma once

#include "game/components/gui/services/Deadline.h"
#include "game/components/gui/services/ServiceClient.h"
#include "platform/services/GameServices.h"

namespace pelvorn {

/// The connection to the game services that the leaderboard, the cloud save, the ads and push share.
class ServiceLink : public ServiceClient {
public:
    /// The services-ready flag.
    bool servicesInited = false;
    bool isSighIn = false;
    GameServices* playGamesServices = nullptr;
    AdService* admobInterstitial = nullptr;

    /// Writes to the trace log and to the logic's debug text.
    void servicesOut(const std::string& str);

    /// Locks the interface until `answerArrived`, or until the wait has lasted too long.
    void awaitAnswer();
    void answerArrived();
    /// Asks for the player to be signed in.
    void signIn();

protected:
    Deadline answerDeadline_;
    Deadline signInDeadline_;
};

} // namespace pelvorn
