#include "platform/services/local/ClipboardShare.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace pelvorn {

void ClipboardShare::share(const std::string& /*subject*/, const std::string& text) {
    try {
        platform_.host().setClipboard(text);
        notices_.show("copied");
    } catch (const std::exception& error) {
        trace("share failed: {}", error.what());
        notices_.show("no_clipboard");
    }
}

void ClipboardShare::release() {
    notices_.clear();
}

} // namespace pelvorn
