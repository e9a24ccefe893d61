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

    /// `word` is a key of the phrasebook. The notice stands in the place last given, for its whole time from now.
    Ticket show(const std::string& word);
    /// Takes the notice away if it is still the one of this showing: one that has taken its place stays.
    void withdraw(Ticket ticket);
    void clear();

    /// The whole stage, in the design points that a place is given in: around the stage's centre, scaled so that
    /// 800 x 480 of them fit.
    Rectangle screen() const;
    /// Stage pixels per point of the `screen`.
    double scale() const;
    /// Where notices stand from now on, the one on the board included: a place that covers nothing of the page under
    /// it. Until a place is given, at the top of the stage in the middle.
    void standIn(const Rectangle& place);

private:
    struct Shown {
        Ticket ticket;
        std::string word;
    };

    void put(const std::string& word);

    Platform& platform_;
    const Phrasebook& phrases_;
    EventOwner timer_;
    std::optional<Rectangle> place_;
    std::optional<Shown> shown_;
    std::optional<Notice> notice_;
    Ticket lastTicket_ = 0;
};

} // namespace pelvorn
