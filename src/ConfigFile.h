#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelvorn {

/// One `name = value` line of a config file.
struct ConfigEntry {
    int line = 0;
    std::string name;
    /// Without its quotes. A bare name stands for a flag that is set: "true".
    std::string value;
    /// A value in brackets, closed or not, or several words: no option takes one.
    bool isList = false;
    /// Why the line is no option at all; empty for an option.
    std::string fault;
};

/// The entries of a config file, in their order. Blank lines, lines that begin with # or ; and the section [default]
/// say nothing; any other section is an entry with a fault.
std::vector<ConfigEntry> parseConfig(std::string_view text);

} // namespace pelvorn
