#pragma once

#include "platform/services/PushService.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/Inbox.h"
#include "platform/services/local/JsonFile.h"

namespace pelvorn {

class Platform;

/// Push without a network: the tags are a file, and notifications come from the inbox folder. Those that are there at
/// the start, or on a return to the game, count as having brought the player back; the others arrive within a second.
class LocalPush : public PushService {
public:
    LocalPush(Platform& platform, AnswerQueue& answers, const std::filesystem::path& folder);

    bool isSupported() const override { return true; }
    bool areNotificationsAvailable() const override { return true; }
    void init(const std::string& appId, const std::string& projectNumber, bool autoRegister) override;
    void setTags(const Tags& tags) override;
    void deleteTags(const std::vector<std::string>& names) override;
    void loadTags() override;
    void postNotification(const std::string& json) override;

    /// Delivers a notification in the next frame, or after `init` when that is still to come.
    void receive(std::string payload);
    /// The player closes the alert of a notification that came while the game was in front: reported in the next
    /// frame. Before `init` no alert can have come, and nothing happens.
    void dismissAlert(std::string alert);

private:
    void listen();
    void deliver(std::string_view type, const std::vector<std::string>& payloads);
    Tags storedTags() const;
    void storeTags(const std::function<void(Tags&)>& change);
    void answer(PushEvent event);
    void fail(std::string_view type, std::error_code error);

    Platform& platform_;
    AnswerQueue& answers_;
    JsonFile tags_;
    Inbox inbox_;
    std::vector<std::string> receivedEarly_;
    int framesSinceLook_ = 0;
    Connection frameListener_;
    Connection activateListener_;
};

} // namespace pelvorn
