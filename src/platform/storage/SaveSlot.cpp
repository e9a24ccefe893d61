#include "platform/storage/SaveSlot.h"

#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/services/overlays/NoticeBoard.h"

namespace pelvorn {

namespace {

constexpr const char* SAVE_FAILED = "save_failed";
/// What becomes of the progress when neither the save nor its kept copy can be read.
constexpr const char* WITHOUT_GOOD_COPY =
    "there is no good copy: the progress starts afresh on this device, and a cloud "
    "copy, when there is one, is still merged in once the player is signed in";

bool isRecord(std::string_view text) {
    return SaveRecord::fromJson(text).has_value();
}

} // namespace

SaveSlot::SaveSlot(std::string_view name) : SaveSlot(name, platform().settings().dataDir, &platform().notices()) {}

SaveSlot::SaveSlot(std::string_view name, const std::filesystem::path& folder, NoticeBoard* notices)
    : file_(folder / (std::string(name) + ".json"), isRecord, WITHOUT_GOOD_COPY), notices_(notices) {
    if (const auto saved = SaveRecord::fromJson(file_.read().value_or(""))) {
        data = *saved;
    }
}

bool SaveSlot::flush() {
    const bool written = file_.write(data.toJson());
    // Once is enough while the disk stays as it is: the game saves after every run.
    if (!written && !failing_ && notices_) {
        notices_->show(SAVE_FAILED);
    }
    failing_ = !written;
    return written;
}

void SaveSlot::remindOfFailure() const {
    if (failing_ && notices_) {
        notices_->show(SAVE_FAILED);
    }
}

void SaveSlot::clear() {
    data.clear();
    file_.remove();
}

const MemberTable& SaveSlot::recordMembers() {
    static const MemberTable table = Members<SaveSlot>("SaveSlot")
                                         .field("data", &SaveSlot::data)
                                         .method("flush", &SaveSlot::flush)
                                         .method("clear", &SaveSlot::clear);
    return table;
}

} // namespace pelvorn
