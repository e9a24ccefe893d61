#pragma once

#include "platform/EventQueue.h"
#include "platform/services/overlays/Notice.h"

#include <cstdint>
#include <optional>

namespace pelvorn {

class Platform;

/// Shows one notice at a time, for a moment, in the player's language. A new one takes the place of the last.
class NoticeBoard {
public:
    /// Names one showing of a notice, so that whoever showed it can take it away without taking another's.
    using Ticket = std::uint64_t;

    NoticeBoard(Platform& platform, const Phrasebook& phrases) : platform_(platform), phrases_(phrases) {}

    /// `word` is a key of the phrasebook. The notice stands for its whole time from now.
    Ticket show(const std::string& word);
    /// Takes the notice away if it is still the one of this showing: one that has taken its place stays.
    void withdraw(Ticket ticket);
    void clear();

private:
    Platform& platform_;
    const Phrasebook& phrases_;
    EventOwner timer_;
    std::optional<Notice> notice_;
    /// The ticket of the notice on the board, or none.
    std::optional<Ticket> shown_;
    Ticket lastTicket_ = 0;
};

} // namespace pelvorn
