/*
 * Takes an advertisement from request to end through the phases loading, opening and showing, and
 * back to idle. `showInterstitialAd` locks the interface and starts the load, `onAds` moves the
 * phase on with each answer, and a loaded ad is shown at once. `adsUpdate` has to be called every
 * update, or a silent service would keep the lock. Closing, failure, timeout and a caught error
 * all finish in `endAdRequest`, which gives the lock back.
 */
#include "game/components/gui/services/Ads.h"

#include "game/components/logic/LogicComponent.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"

#include <fmt/core.h>

namespace pelvorn {

Ads::Ads(ServiceLink& link)
    : ADMOB_INTER_VIDEO_AD_ID(platform().settings().deployment.ADMOB_INTER_VIDEO_AD_ID),
      ADMOB_REWARDED_VIDEO_AD_ID(platform().settings().deployment.ADMOB_REWARDED_VIDEO_AD_ID), link_(link) {}

void Ads::showInterstitialAd(bool rewarded) {
    isRewardedAds = rewarded;
    link_.servicesOut(fmt::format("showInterstitialAd {}", link_.servicesInited));
    if (!link_.servicesInited || !link_.admobInterstitial) {
        return;
    }
    link_.lock();
    link_.showAdWaitPage();
    // The state is set before the service is called, so that an error raised by the call finds a
    // complete request to undo.
    adsIsWaiting = true;
    adPhase_ = AdPhase::Loading;
    adDeadline_.start();
    callAds([&](AdService& ads) {
        ads.setAdUnit(rewarded ? ADMOB_REWARDED_VIDEO_AD_ID : ADMOB_INTER_VIDEO_AD_ID);
        ads.load();
    });
}

void Ads::onAds(const AdEvent& event) {
    adsIsWaiting = false;
    const auto& code = event.responseCode;
    if (code == response::ON_INTERSTITIAL_LOADED) {
        link_.servicesOut("Interstitial Ad was loaded");
        adLoaded();
    } else if (code == response::ON_INTERSTITIAL_OPEN) {
        link_.servicesOut(code);
        adOpened();
    } else if (code == response::ON_INTERSTITIAL_CLOSED) {
        link_.servicesOut(code);
        link_.servicesOut(fmt::format("isRewardedAds {}", isRewardedAds));
        adClosed();
    } else if (code == response::ON_INTERSTITIAL_FAILED_TO_LOAD || code == response::ON_INTERSTITIAL_LEFT_APP) {
        link_.servicesOut(code);
        endLiveRequest();
    }
}

void Ads::adsUpdate() {
    if (adDeadline_.update()) {
        link_.servicesOut(adPhase_ == AdPhase::Loading ? "The ad did not load in time" : "The ad did not open in time");
        endAdRequest();
    }
}

void Ads::adLoaded() {
    // An ad that was given up on would land in the middle of whatever the player is doing by now.
    if (adPhase_ == AdPhase::Loading && link_.admobInterstitial) {
        adPhase_ = AdPhase::Opening;
        // Loading and opening each get a full deadline, so a request can wait up to twenty seconds
        // in all.
        adDeadline_.start();
        callAds([](AdService& ads) { ads.show(); });
    }
}

void Ads::adOpened() {
    if (adPhase_ == AdPhase::Opening) {
        adPhase_ = AdPhase::Showing;
        // From here the player decides how long the ad lasts, so no time limit applies.
        adDeadline_.stop();
    }
}

void Ads::adClosed() {
    // The request must be ended first: with the operands swapped, an ad without a reward would
    // never release the lock. A close that comes after a timeout finds the phase idle and pays
    // nothing.
    if (endLiveRequest() && isRewardedAds) {
        link_.logic().addCoins(rewardedCoin);
        link_.menu_coinUpdate();
        link_.saveGame();
    }
}

void Ads::callAds(const std::function<void(AdService&)>& call) {
    try {
        // Callers check the pointer beforehand; the handler below catches exceptions, not a null
        // dereference.
        call(*link_.admobInterstitial);
    } catch (const std::exception& error) {
        link_.servicesOut(fmt::format("The ads interface failed: {}", error.what()));
        endAdRequest();
    }
}

bool Ads::endLiveRequest() {
    if (adPhase_ == AdPhase::Idle) {
        return false;
    }
    endAdRequest();
    return true;
}

void Ads::endAdRequest() {
    adsIsWaiting = false;
    adPhase_ = AdPhase::Idle;
    adDeadline_.stop();
    link_.unlock();
    // The ad lay over the page and over a notice that a failed save left on it; the page that it gives back is where
    // the player looks next.
    link_.logic().localSave.remindOfFailure();
}

} // namespace pelvorn
