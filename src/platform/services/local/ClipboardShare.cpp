#include "platform/services/local/ClipboardShare.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace pelvorn {

namespace {

constexpr int NOTICE_FRAMES = 2 * Platform::FRAME_RATE;

} // namespace

void ClipboardShare::share(const std::string& /*subject*/, const std::string& text) {
    release();
    try {
        platform_.host().setClipboard(text);
        notice_.emplace(platform_.stage(), phrases_, "copied");
    } catch (const std::exception& error) {
        trace("share failed: {}", error.what());
        notice_.emplace(platform_.stage(), phrases_, "no_clipboard");
    }
    platform_.events().post(
        noticeTimer_, [this] { release(); }, NOTICE_FRAMES);
}

void ClipboardShare::release() {
    noticeTimer_.cancelAll();
    notice_.reset();
}

} // namespace pelvorn
