#pragma once

#include <memory>
#include <string>

namespace pelvorn {

class TextField;

/// Lines for the developer, the overlay that can show them, and a stopwatch for the steps of start-up.
class DebugText {
public:
    /// Set before the logic starts, it puts the overlay on the stage.
    bool debug_tf_enabled = false;
    std::unique_ptr<TextField> debug_tf;
    /// What the overlay shows, and the last 64 KB of what has been printed.
    std::string debug_tf_str;
    std::string debug_tf_str_desired;
    bool mc_debug_info_enabled = false;
    /// When the step being timed began, in milliseconds.
    int processTime = 0;
    std::string processName;

    DebugText();
    ~DebugText();

    void debugPrint(std::string_view str);
    void startProcProf(std::string name);
    void endProcProf();
    /// -1 toggles the flag.
    void mc_debug_info(int value = -1);

protected:
    void createDebugOverlay();
    void raiseDebugOverlay();
    void updateDebugOverlay();
};

} // namespace pelvorn
