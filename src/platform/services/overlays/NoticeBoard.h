#pragma once

#include "platform/EventQueue.h"
#include "platform/services/overlays/Notice.h"

#include <optional>

namespace pelvorn {

class Platform;

/// Shows one notice at a time, for a moment, in the player's language. A new one takes the place of the last.
class NoticeBoard {
public:
    NoticeBoard(Platform& platform, const Phrasebook& phrases) : platform_(platform), phrases_(phrases) {}

    /// `word` is a key of the phrasebook.
    void show(const std::string& word);
    void clear();

private:
    Platform& platform_;
    const Phrasebook& phrases_;
    EventOwner timer_;
    std::optional<Notice> notice_;
};

} // namespace pelvorn
