#pragma once

#include "platform/services/ShareSheet.h"
#include "platform/services/overlays/NoticeBoard.h"

namespace pelvorn {

class Platform;

/// Shares by putting the text on the clipboard and saying so for a moment.
class ClipboardShare : public ShareSheet {
public:
    ClipboardShare(Platform& platform, const Phrasebook& phrases) : platform_(platform), notices_(platform, phrases) {}

    void share(const std::string& subject, const std::string& text) override;
    void release() override;

private:
    Platform& platform_;
    NoticeBoard notices_;
};

} // namespace pelvorn
