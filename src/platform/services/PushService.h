#pragma once

#include "platform/Signal.h"
#include "platform/services/ResponseCodes.h"

#include <map>
#include <string>
#include <vector>

namespace pelvorn {

/// One of the nine push events.
struct PushEvent {
    std::string type;
    /// By type: the token, the notification's raw payload, the alert, the tags as JSON, or the response to a post.
    std::string text{};
    std::string title{};
    int badge = 0;
    int errorId = 0;
    std::string errorMessage{};
};

/// Push notifications. Every call returns at once; its answer, if it has one, is an event in a later frame.
class PushService {
public:
    using Tags = std::map<std::string, double>;

    Signal<const PushEvent&> onEvent;

    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    virtual bool areNotificationsAvailable() const = 0;
    virtual void init(const std::string& appId, const std::string& projectNumber, bool autoRegister) = 0;
    /// Tags of other names stay as they are.
    virtual void setTags(const Tags& tags) = 0;
    virtual void deleteTags(const std::vector<std::string>& names) = 0;
    virtual void loadTags() = 0;
    virtual void postNotification(const std::string& json) = 0;
};

} // namespace pelvorn
