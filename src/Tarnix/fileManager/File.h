#pragma once

#include "platform/Bytes.h"

#include <string>

namespace pelvorn {

/// An archive entry: the path it was read under, and its inflated bytes.
struct File {
    std::string name;
    Bytes bytes;
};

} // namespace pelvorn
