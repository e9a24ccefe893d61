/*
 * Counts frames and runs each posted event in the frame it is due, unless its owner's token has
 * expired by then.
 */
#include "platform/EventQueue.h"

#include <algorithm>

namespace pelvorn {

void EventQueue::post(const EventOwner& owner, std::function<void()> event, int framesLater) {
    // At least one frame later, so an event posted during deliver waits for the next one.
    waiting_.push_back({owner.alive_, std::move(event), frame_ + std::max(framesLater, 1)});
}

void EventQueue::deliver() {
    ++frame_;
    // By index: an event may post further ones.
    for (std::size_t i = 0; i < waiting_.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (waiting_[i].dueFrame == frame_ && !waiting_[i].owner.expired()) {
            // Moved out before the call, since a post from inside the event may reallocate
            // waiting_.
            const auto event = std::move(waiting_[i].event);
            event();
        }
    }
    std::erase_if(waiting_, [this](const Entry& entry) { return entry.dueFrame == frame_; });
}

} // namespace pelvorn
