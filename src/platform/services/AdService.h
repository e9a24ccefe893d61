#pragma once

#include <string>

namespace pelvorn {

/// Full-screen advertisements. What becomes of one is reported through `GameServices::onAdEvent`.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void setAdUnit(const std::string& id) = 0;
    /// Replaces any request that is still open. Throws without an ad unit.
    virtual void load() = 0;
    /// Does nothing unless an ad is loaded. Each ad shows once.
    virtual void show() = 0;
};

} // namespace pelvorn
