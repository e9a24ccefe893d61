#pragma once

#include "platform/Bytes.h"

#include <string>

namespace pelvorn {

/// A file inside the executable: an archive, a PNG picture, a sound or a text.
struct Resource {
    std::string name;
    ByteView bytes;
    /// Where it was embedded from; it may be empty.
    std::string sourcePath = {};
};

/// A list of resources. A concrete list derives from this and declares its resources to the constructor.
class EmbeddedResource {
public:
    /// Prefixed to every lookup by source path.
    std::string rootSourcePath;

    explicit EmbeddedResource(std::vector<Resource> declared = {}) : entries_(std::move(declared)) {}
    virtual ~EmbeddedResource() = default;

    /// Each gives the first match, or null.
    const Resource* getEntry(std::string_view source) const;
    const Resource* getEntryByName(std::string_view name) const;

    void destroy() { entries_.clear(); }

private:
    const Resource* find(std::string Resource::*key, std::string_view value) const;

    std::vector<Resource> entries_;
};

} // namespace pelvorn
