#pragma once

#include "platform/services/ShareSheet.h"
#include "platform/services/overlays/NoticeBoard.h"

#include <optional>

namespace pelvorn {

class Platform;

/// Shares by putting the text on the clipboard and saying so for a moment, on the platform's notice board, so that
/// it takes the place of any other notice rather than lying over it. Its release takes away only its own notice.
class ClipboardShare : public ShareSheet {
public:
    explicit ClipboardShare(Platform& platform) : platform_(platform) {}

    void share(const std::string& subject, const std::string& text) override;
    void release() override;

private:
    Platform& platform_;
    std::optional<NoticeBoard::Ticket> notice_;
};

} // namespace pelvorn
