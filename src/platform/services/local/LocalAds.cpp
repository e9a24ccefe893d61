#include "platform/services/local/LocalAds.h"

namespace pelvorn {

void LocalAds::load() {
    if (adUnit_.empty()) {
        throw std::runtime_error("no ad unit is set");
    }
    loaded_ = false;
    const auto code = answers_.codeFor(ServiceCall::Ad, response::ON_INTERSTITIAL_LOADED);
    answers_.answer([this, code, request = ++lastRequest_] {
        if (request == lastRequest_ && code != AnswerQueue::NEVER) {
            loaded_ = code == response::ON_INTERSTITIAL_LOADED;
            onEvent_.emit({code});
        }
    });
}

void LocalAds::show() {
    if (std::exchange(loaded_, false)) {
        // The card is let go with the report, a frame after its own tap, so that nothing of it stays while no ad shows.
        card_.emplace(stage_, phrases_, [this, shown = ++lastShow_] {
            answers_.report([this, shown] {
                if (shown == lastShow_) {
                    card_.reset();
                }
                onEvent_.emit({std::string(response::ON_INTERSTITIAL_CLOSED)});
            });
        });
        report(response::ON_INTERSTITIAL_OPEN);
    }
}

void LocalAds::report(std::string_view code) {
    answers_.report([this, code] { onEvent_.emit({std::string(code)}); });
}

} // namespace pelvorn
