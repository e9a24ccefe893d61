#pragma once

#include "platform/EventQueue.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/overlays/Notice.h"

namespace pelvorn {

class Platform;

/// Shares by putting the text on the clipboard and saying so for a moment.
class ClipboardShare : public ShareSheet {
public:
    ClipboardShare(Platform& platform, const Phrasebook& phrases) : platform_(platform), phrases_(phrases) {}

    void share(const std::string& subject, const std::string& text) override;
    void release() override;

private:
    Platform& platform_;
    const Phrasebook& phrases_;
    EventOwner noticeTimer_;
    std::optional<Notice> notice_;
};

} // namespace pelvorn
