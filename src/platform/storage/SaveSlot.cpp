#include "platform/storage/SaveSlot.h"

#include "platform/Platform.h"
#include "platform/script/Members.h"

namespace pelvorn {

namespace {

bool isRecord(std::string_view text) {
    return SaveRecord::fromJson(text).has_value();
}

} // namespace

SaveSlot::SaveSlot(std::string_view name) : SaveSlot(name, platform().settings().dataDir) {}

SaveSlot::SaveSlot(std::string_view name, const std::filesystem::path& folder)
    : file_(folder / (std::string(name) + ".json"), isRecord) {
    if (const auto saved = SaveRecord::fromJson(file_.read().value_or(""))) {
        data = *saved;
    }
}

bool SaveSlot::flush() {
    return file_.write(data.toJson());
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
