#pragma once

#include "platform/Bytes.h"

#include <string>

namespace pelvorn {

/// A text file as UTF-8. A leading byte-order mark is dropped, and selects UTF-16 when it names that.
std::string decodeText(ByteView file);

} // namespace pelvorn
