#pragma once

#include "platform/EventQueue.h"

#include <map>
#include <string>
#include <string_view>

namespace pelvorn {

/// The calls whose answer can be dictated.
enum class ServiceCall { SignIn, List, Open, Write, Ad };

/// Carries the on-device services' answers to a later frame, and lets a test make them slow, wrong or silent.
class AnswerQueue {
public:
    /// The response code of a call that is never answered.
    static constexpr std::string_view NEVER = "none";

    explicit AnswerQueue(EventQueue& events) : events_(events) {}

    /// Holds for the calls from now on; at least one frame passes.
    void setDelay(int frames) { delay_ = frames; }
    /// The next such call gets this response code.
    void dictate(ServiceCall call, std::string code) { dictated_[call] = std::move(code); }
    /// The code that this call gets: the one dictated, once, or else the usual one.
    std::string codeFor(ServiceCall call, std::string_view usual) {
        auto dictated = dictated_.extract(call);
        return dictated ? std::move(dictated.mapped()) : std::string(usual);
    }

    /// Runs the answer to a call after the delay.
    void answer(std::function<void()> event) { events_.post(owner_, std::move(event), delay_); }
    /// Runs, in the next frame, the report of something that no call waits for.
    void report(std::function<void()> event) { events_.post(owner_, std::move(event)); }

private:
    EventQueue& events_;
    EventOwner owner_;
    int delay_ = 1;
    std::map<ServiceCall, std::string> dictated_;
};

} // namespace pelvorn
