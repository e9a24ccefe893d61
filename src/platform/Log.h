#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace pelvorn {

/// Where trace lines and warnings go. Without a sink a trace line costs nothing, not even its formatting.
struct Log {
    using Sink = std::function<void(std::string_view line)>;

    static inline Sink traceSink;
    /// Unset, warnings go to stderr.
    static inline Sink warningSink;

    /// Formats a line of ordinary length without allocating, so that tracing does not show in the allocation count.
    static void writeTrace(fmt::string_view format, fmt::format_args args);
};

/// Writes a line to the trace log, which `--verbose` shows.
template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    if (Log::traceSink) {
        Log::writeTrace(format, fmt::make_format_args(args...));
    }
}

/// Tells the user, in one line, of something that went wrong.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    const auto line = fmt::format(format, std::forward<Args>(args)...);
    if (Log::warningSink) {
        Log::warningSink(line);
    } else {
        fmt::print(stderr, "pelvorn: {}\n", line);
    }
}

} // namespace pelvorn
