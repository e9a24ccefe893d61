/*
 * Shows an `AdCard` in place of a network's ad: a load is answered through the queue, and a show
 * uses up the loaded ad.
 */
#pragma once

#include "platform/services/GameServices.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/overlays/AdCard.h"

namespace pelvorn {

/// Every ad unit shows the game's own card.
class LocalAds : public AdService {
public:
    LocalAds(Stage& stage, const Phrasebook& phrases, AnswerQueue& answers, Signal<const AdEvent&>& onEvent)
        : stage_(stage), phrases_(phrases), answers_(answers), onEvent_(onEvent) {}

    void setAdUnit(const std::string& id) override { adUnit_ = id; }
    void load() override;
    void show() override;

private:
    void report(std::string_view code);

    Stage& stage_;
    const Phrasebook& phrases_;
    AnswerQueue& answers_;
    Signal<const AdEvent&>& onEvent_;
    std::string adUnit_;
    // Numbers the loads, so that the answer to a superseded one is dropped.
    int lastRequest_ = 0;
    // Numbers the shows, so that a late close leaves a newer card standing.
    int lastShow_ = 0;
    bool loaded_ = false;
    std::optional<AdCard> card_;
};

} // namespace pelvorn
