#include "platform/services/overlays/NoticeBoard.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace pelvorn {

namespace {

constexpr int NOTICE_FRAMES = 2 * Platform::FRAME_RATE;

} // namespace

void NoticeBoard::show(const std::string& word) {
    clear();
    trace("notice: {}", word);
    notice_.emplace(platform_.stage(), phrases_, word);
    platform_.events().post(
        timer_, [this] { clear(); }, NOTICE_FRAMES);
}

void NoticeBoard::clear() {
    timer_.cancelAll();
    notice_.reset();
}

} // namespace pelvorn
