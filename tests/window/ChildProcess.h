#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace pelvorn {

/// Asks every millisecond, for a minute at most. Tells whether the condition came true.
bool eventually(const std::function<bool()>& condition);

/// The states of the process's children, as /proc tells them: 'Z' for one that has ended and not been waited for.
std::vector<char> childStates(pid_t parent);

/// A program that runs no longer than this object lives, even if the test crashes.
class ChildProcess {
public:
    /// Its stdout and stderr go to the file.
    ChildProcess(std::vector<std::string> command, std::filesystem::path outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return id_; }
    void signal(int number);
    bool isRunning();
    /// Waits for the end; -1 when it does not come, or comes through a signal.
    int exitCode();
    std::string output() const;

private:
    std::filesystem::path outputFile_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace pelvorn
