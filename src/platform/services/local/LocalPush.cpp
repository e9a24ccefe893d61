/*
 * Serves push calls from local data: a token made from the ids, tags in a JSON file and
 * notifications from the inbox folder. `init` opens the inbox, starts the listeners and hands over
 * what is waiting; from then on the inbox is emptied at intervals and whenever the stage is
 * activated. Results of calls leave through `answers_.answer`, notifications through
 * `answers_.report`, and both end in `onEvent`.
 */
#include "platform/services/local/LocalPush.h"

#include "platform/Platform.h"
#include "platform/stage/Stage.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pelvorn {

using namespace response;

namespace {

nlohmann::json parsePayload(const std::string& payload) {
    return nlohmann::json::parse(payload, nullptr, /* allow_exceptions */ false);
}

/// The English heading of a payload that has one.
std::string titleOf(const std::string& payload) {
    // Text that does not parse gives a discarded value, in which `find` meets nothing, so the
    // title is empty.
    const auto parsed = parsePayload(payload);
    const auto headings = parsed.find("headings");
    return headings == parsed.end() ? std::string() : textIn(*headings, "en");
}

nlohmann::json toJson(const PushService::Tags& tags) {
    auto object = nlohmann::json::object();
    for (const auto& [name, value] : tags) {
        object[name] = jsonNumber(value);
    }
    return object;
}

} // namespace

LocalPush::LocalPush(Platform& platform, AnswerQueue& answers, const std::filesystem::path& folder)
    : platform_(platform), answers_(answers), tags_(folder / "tags.json"), inbox_(folder / "inbox") {}

void LocalPush::init(const std::string& appId, const std::string& projectNumber, bool /*autoRegister*/) {
    // A failure is reported, but listening starts all the same, so payloads given to `receive`
    // still arrive.
    if (const auto error = inbox_.open()) {
        fail(TOKEN_REG_FAILED, error);
    } else {
        // The slash keeps the pairs "ab", "c" and "a", "bc" apart. The hash is padded to 16 hex
        // digits, so 255 would read "local-00000000000000ff".
        const auto token = std::hash<std::string>()(appId + '/' + projectNumber);
        answer({std::string(TOKEN_REGISTERED), fmt::format("local-{:016x}", token)});
    }
    listen();
    deliver(RESUMED_FROM_NOTIFICATION, inbox_.takeAll());
    // The exchange empties the list, so a second `init` does not deliver these again.
    deliver(RESUMED_FROM_NOTIFICATION, std::exchange(receivedEarly_, {}));
}

void LocalPush::setTags(const Tags& tags) {
    storeTags([&](Tags& stored) {
        for (const auto& [name, value] : tags) {
            stored[name] = value;
        }
    });
}

void LocalPush::deleteTags(const std::vector<std::string>& names) {
    storeTags([&](Tags& stored) {
        for (const auto& name : names) {
            stored.erase(name);
        }
    });
}

void LocalPush::loadTags() {
    // The open inbox serves as the sign that `init` has succeeded.
    if (inbox_.isOpen()) {
        answer({std::string(TAGS_LOADED), toJson(storedTags()).dump()});
    } else {
        fail(LOAD_TAGS_FAILED, std::make_error_code(std::errc::not_connected));
    }
}

void LocalPush::postNotification(const std::string& json) {
    if (!inbox_.isOpen()) {
        // The size is tested before the parse, so an oversized text is not parsed. The limit is
        // the inbox's own: a larger file would be dropped when taken.
        fail(POST_NOTIFICATION_FAILED, std::make_error_code(std::errc::not_connected));
    } else if (json.size() > Inbox::MAX_PAYLOAD_BYTES || !parsePayload(json).is_object()) {
        fail(POST_NOTIFICATION_FAILED, std::make_error_code(std::errc::bad_message));
    } else if (const auto name = inbox_.put(json); name.empty()) {
        fail(POST_NOTIFICATION_FAILED, std::make_error_code(std::errc::io_error));
    } else {
        answer({std::string(POST_NOTIFICATION_SUCCEEDED), nlohmann::json{{"id", name}, {"recipients", 1}}.dump()});
    }
}

void LocalPush::receive(std::string payload) {
    // A connected listener means that `init` has run; until then payloads wait in
    // `receivedEarly_`.
    if (frameListener_.isConnected()) {
        deliver(FOREGROUND_NOTIFICATION, {std::move(payload)});
    } else {
        receivedEarly_.push_back(std::move(payload));
    }
}

void LocalPush::dismissAlert(std::string alert) {
    if (frameListener_.isConnected()) {
        deliver(ALERT_DISMISSED, {std::move(alert)});
    }
}

void LocalPush::listen() {
    Stage& stage = platform_.stage();
    frameListener_ = stage.onEnterFrame.connect([this, &stage] {
        // The counter stands still while input is inactive. It restarts at `FRAME_RATE`, so the
        // folder is read once per that many active frames rather than in each one.
        if (stage.input().isActive() && ++framesSinceLook_ == Platform::FRAME_RATE) {
            framesSinceLook_ = 0;
            deliver(FOREGROUND_NOTIFICATION, inbox_.takeAll());
        }
    });
    activateListener_ = stage.onActivate.connect([this] { deliver(RESUMED_FROM_NOTIFICATION, inbox_.takeAll()); });
}

void LocalPush::deliver(std::string_view type, const std::vector<std::string>& payloads) {
    for (const auto& payload : payloads) {
        answers_.report(
            [this, event = PushEvent{std::string(type), payload, titleOf(payload)}] { onEvent.emit(event); });
    }
}

PushService::Tags LocalPush::storedTags() const {
    Tags tags;
    const auto stored = tags_.read();
    for (const auto& item : stored.items()) {
        // Values of other types are skipped, since a tag is a number.
        if (item.value().is_number()) {
            tags[item.key()] = item.value().get<double>();
        }
    }
    return tags;
}

void LocalPush::storeTags(const std::function<void(Tags&)>& change) {
    const Tags before = storedTags();
    Tags after = before;
    change(after);
    // Setting a tag to the value it has, or deleting an absent one, costs no write.
    if (after != before) {
        tags_.write(toJson(after));
    }
}

void LocalPush::answer(PushEvent event) {
    answers_.answer([this, event = std::move(event)] { onEvent.emit(event); });
}

void LocalPush::fail(std::string_view type, std::error_code error) {
    answer({.type = std::string(type), .errorId = error.value(), .errorMessage = error.message()});
}

} // namespace pelvorn
