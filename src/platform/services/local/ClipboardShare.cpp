/*
 * Puts the text on the host's clipboard and shows a notice of success or failure, keeping the
 * latest notice's ticket for release.
 */
#include "platform/services/local/ClipboardShare.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/overlays/NoticeBoard.h"

namespace pelvorn {

void ClipboardShare::share(const std::string& /*subject*/, const std::string& text) {
    try {
        platform_.host().setClipboard(text);
        notice_ = platform_.notices().show("copied");
    } catch (const std::exception& error) {
        trace("share failed: {}", error.what());
        notice_ = platform_.notices().show("no_clipboard");
    }
}

void ClipboardShare::release() {
    // Clearing the ticket makes a second release do nothing.
    if (notice_) {
        platform_.notices().withdraw(*notice_);
        notice_.reset();
    }
}

} // namespace pelvorn
