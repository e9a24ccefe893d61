#pragma once

#include "game/components/gui/services/Ads.h"
#include "game/components/gui/services/CloudSave.h"
#include "game/components/gui/services/Leaderboard.h"
#include "game/components/gui/services/PushNotifications.h"

namespace pelvorn {

/// The interface's bridge to the platform services: it starts, retries and stops them, and follows the sign-in.
/// `GuiPieces` derives from it, implements `ServiceClient`, and names its members with `addServiceMembers`.
class ServiceBridge : public ServiceLink, public Leaderboard, public CloudSave, public Ads, public PushNotifications {
public:
    bool isSupported = false;
    /// The start was requested and no game-services event has arrived since.
    bool playGamesServicesInitWaiting = false;
    /// Seconds between two retries of a failed start.
    double services_reconnect_time = 10;
    double services_reconnect_time_count = 0;

    ServiceBridge();

    void servicesInit();
    /// The last step of the interface's update: the time-outs and, outside the in-game page, the retry.
    void servicesUpdate(bool inGamePage);
    void servicesCheckConnection();
    /// Calls nothing of `ServiceClient`.
    void servicesDestroy();

    /// What follows the local save: the cloud copy, then the push tag, each when its service is there.
    void saveToServices();
    /// Hands the game's slogan and store address to the share sheet, when the services are ready.
    void shareGame();

    void signOut();
    void getActivePlayerInfo();
    void getPlayerStats();
    void onGooglePlayGames(const GameServicesEvent& event);

private:
    void startGameServices();
    void connectGameServices();
    void signInAnswered(bool signedIn);
    void setSignedIn(bool signedIn);

    std::vector<Connection> serviceListeners_;
};

} // namespace pelvorn
