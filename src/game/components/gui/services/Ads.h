#pragma once

#include "game/components/gui/services/ServiceLink.h"

#include <functional>

namespace pelvorn {

/// The interstitial after a failed run, and the rewarded ad that pays coins.
class Ads {
public:
    const std::string ADMOB_INTER_VIDEO_AD_ID;
    const std::string ADMOB_REWARDED_VIDEO_AD_ID;
    int rewardedCoin = 35;
    /// The ad last requested pays when it is closed.
    bool isRewardedAds = false;
    /// A request awaits its first answer.
    bool adsIsWaiting = false;

    explicit Ads(ServiceLink& link);

    void showInterstitialAd(bool rewarded = false);
    void onAds(const AdEvent& event);
    /// From the request until the ad closes, fails or leaves the application, nothing else may unlock the interface.
    bool adHoldsLock() const { return adsIsWaiting || adPhase_ != AdPhase::Idle; }

protected:
    /// Gives up on an ad that takes too long to load, or to open once it is shown.
    void adsUpdate();

private:
    /// Opening lasts from the show until the ad reports that it is on screen; from then on it is the player's.
    enum class AdPhase { Idle, Loading, Opening, Showing };

    void adLoaded();
    void adOpened();
    void adClosed();
    /// An error that the call raises ends the request.
    void callAds(const std::function<void(AdService&)>& call);
    /// Ends the request under way, and tells whether there was one. The late answer of a request that was given up
    /// on ends nothing: the lock that it took is gone, and the one there now is another request's.
    bool endLiveRequest();
    void endAdRequest();

    ServiceLink& link_;
    AdPhase adPhase_ = AdPhase::Idle;
    Deadline adDeadline_;
};

} // namespace pelvorn
