#include "platform/services/overlays/NoticeBoard.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace pelvorn {

namespace {

constexpr int NOTICE_FRAMES = 2 * Platform::FRAME_RATE;

} // namespace

NoticeBoard::Ticket NoticeBoard::show(const std::string& word) {
    clear();
    trace("notice: {}", word);
    notice_.emplace(platform_.stage(), phrases_, word);
    shown_ = ++lastTicket_;
    platform_.events().post(
        timer_, [this] { clear(); }, NOTICE_FRAMES);
    return *shown_;
}

void NoticeBoard::withdraw(Ticket ticket) {
    if (shown_ == ticket) {
        clear();
    }
}

void NoticeBoard::clear() {
    timer_.cancelAll();
    notice_.reset();
    shown_.reset();
}

} // namespace pelvorn
