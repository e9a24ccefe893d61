/*
 * Looks resources up by a search over one chosen text field; the pointers lead into the list's own
 * entries and are no longer valid once destroy has cleared it.
 */
#include "Tarnix/fileManager/EmbeddedResource.h"

#include <algorithm>

namespace pelvorn {

const Resource* EmbeddedResource::getEntry(std::string_view source) const {
    return find(&Resource::sourcePath, rootSourcePath + std::string(source));
}

const Resource* EmbeddedResource::getEntryByName(std::string_view name) const {
    return find(&Resource::name, name);
}

const Resource* EmbeddedResource::find(std::string Resource::*key, std::string_view value) const {
    const auto found = std::ranges::find(entries_, value, key);
    return found == entries_.end() ? nullptr : &*found;
}

} // namespace pelvorn
