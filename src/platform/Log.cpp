#include "platform/Log.h"

#include <fmt/format.h>

namespace pelvorn {

void Log::writeTrace(fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line; // On the stack, for all but very long lines.
    fmt::vformat_to(std::back_inserter(line), format, args);
    traceSink({line.data(), line.size()});
}

} // namespace pelvorn
