#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pelvorn {

/// Held by whoever posts events: those still waiting when it is destroyed are dropped.
class EventOwner {
public:
    EventOwner() = default;
    EventOwner(const EventOwner&) = delete;
    EventOwner& operator=(const EventOwner&) = delete;

    void cancelAll() { alive_ = std::make_shared<char>(); }

private:
    friend class EventQueue;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

/// How every asynchronous result arrives: at the start of a later frame, in the order posted.
class EventQueue {
public:
    void post(const EventOwner& owner, std::function<void()> event, int framesLater = 1);
    /// Starts a new frame and runs the events that are due.
    void deliver();

private:
    struct Entry {
        std::weak_ptr<char> owner;
        std::function<void()> event;
        std::int64_t dueFrame;
    };

    std::vector<Entry> waiting_;
    std::int64_t frame_ = 0;
};

} // namespace pelvorn
