#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelvorn {

/// What a config line gives its option.
enum class ValueShape {
    /// A bare name, without an = at all, which only a flag can take.
    None,
    One,
    /// In brackets, closed or not.
    List,
    /// Several words, or more after a quoted value.
    Words,
};

/// One `name = value` line of a config file.
struct ConfigEntry {
    int line = 0;
    std::string name;
    /// Without its quotes. A bare name stands for a flag that is set: "true".
    std::string value;
    /// No option takes anything but one value, and only a flag takes none.
    ValueShape shape = ValueShape::One;
    /// Why the line is no option at all; empty for an option.
    std::string fault;
};

/// The entries of a config file, in their order. Blank lines, lines that begin with # or ; and the section [default]
/// say nothing; any other section, and any line that holds a control byte, is an entry with a fault.
std::vector<ConfigEntry> parseConfig(std::string_view text);

/// Which control byte the text holds, as "holds the control byte 0x1b"; empty when it holds none. The tab is a blank,
/// not a control: a line may hold it, and so may a value.
std::string controlByteFault(std::string_view text);

} // namespace pelvorn
