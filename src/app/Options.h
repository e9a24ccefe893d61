#pragma once

#include "platform/Settings.h"

#include <functional>
#include <optional>

namespace CLI {
class App;
}

namespace pelvorn {

/// The exit code for a bad option or config file.
inline constexpr int EXIT_BAD_OPTIONS = 2;

/// The game's defaults on this machine: the user's XDG data folder and a fresh seed.
Settings desktopDefaults();

/// Lays the command line, and the file that `--config` names, over the defaults in `settings`. Gives an exit code when
/// the program must stop instead: 0 after printing the help, `EXIT_BAD_OPTIONS` after one warning that names the fault.
/// `addOptions` lets a tool declare further options of its own.
std::optional<int> readOptions(int argc, const char* const* argv, Settings& settings,
                               const std::function<void(CLI::App&)>& addOptions = {});

} // namespace pelvorn
