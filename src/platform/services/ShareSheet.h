#pragma once

#include <string>

namespace pelvorn {

/// Passes a text on to wherever the player wants it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(const std::string& subject, const std::string& text) = 0;
    /// Lets go of whatever the sheet holds. It can still be used afterwards.
    virtual void release() = 0;
};

} // namespace pelvorn
