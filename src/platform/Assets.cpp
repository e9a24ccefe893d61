/*
 * Looks up embedded files by name and turns them into pictures and sound clips, keeping the clips
 * in a map for later calls.
 */
#include "platform/Assets.h"

#include "platform/EmbeddedFile.h"
#include "platform/sound/SoundClip.h"
#include "platform/stage/Png.h"

#include <algorithm>

namespace pelvorn {

ByteView Assets::bytes(std::string_view name) const {
    const auto files = embeddedFiles();
    // The binary search relies on the files being sorted by name. It gives the first name not less
    // than the one wanted, hence the test for equality.
    const auto found = std::ranges::lower_bound(files, name, {}, &EmbeddedFile::name);
    return found != files.end() && found->name == name ? found->bytes : ByteView();
}

std::shared_ptr<PixelBuffer> Assets::picture(std::string_view name) const {
    return decodePng(bytes(name));
}

std::shared_ptr<const SoundClip> Assets::sound(std::string_view name) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) {
        return known->second;
    }
    const ByteView file = bytes(name);
    // A missing sound is not remembered, so asking again repeats the search.
    if (file.empty()) {
        return nullptr;
    }
    return sounds_.emplace(name, SoundClip::fromEmbedded(std::string(name), file)).first->second;
}

} // namespace pelvorn
