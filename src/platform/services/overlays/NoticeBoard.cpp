/*
 * Keeps at most one notice on the stage, together with its word, its ticket and the timer that
 * ends it. `show` replaces all of these, while `standIn` rebuilds the notice alone, so a moved
 * notice keeps its ticket and its remaining time.
 */
#include "platform/services/overlays/NoticeBoard.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/stage/Stage.h"

namespace pelvorn {

namespace {

constexpr int NOTICE_FRAMES = 2 * Platform::FRAME_RATE;

} // namespace

NoticeBoard::Ticket NoticeBoard::show(const std::string& word) {
    // Also cancels the last notice's timer, which would otherwise cut the new one short.
    clear();
    shown_ = Shown{++lastTicket_, word};
    put(word);
    const Rectangle plate = notice_->shownPlate();
    trace("notice: {} on {:g} {:g} {:g} {:g}", word, plate.x, plate.y, plate.width, plate.height);
    platform_.events().post(
        timer_, [this] { clear(); }, NOTICE_FRAMES);
    return shown_->ticket;
}

void NoticeBoard::withdraw(Ticket ticket) {
    // If A got ticket 1 and B then 2, withdrawing 1 leaves B standing. Tickets start at 1.
    if (shown_ && shown_->ticket == ticket) {
        clear();
    }
}

void NoticeBoard::clear() {
    timer_.cancelAll();
    notice_.reset();
    shown_.reset();
}

Rectangle NoticeBoard::screen() const {
    return Overlay::screenOf(platform_.stage());
}

double NoticeBoard::scale() const {
    return Overlay::scaleOf(platform_.stage());
}

void NoticeBoard::standIn(const Rectangle& place) {
    place_ = place;
    if (shown_) {
        put(shown_->word);
    }
}

void NoticeBoard::put(const std::string& word) {
    notice_.reset();
    notice_.emplace(platform_.stage(), phrases_, word, place_.value_or(Notice::atTheTop(screen())));
}

} // namespace pelvorn
