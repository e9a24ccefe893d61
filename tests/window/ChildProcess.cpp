/*
 * Starts a program for a test, keeps its output in a file and ends it with the object. The
 * parent's methods all learn of the end through isRunning(), which stores the status, so that no
 * signal goes to an id already reaped.
 */
#include "window/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvorn {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::vector<char> childStates(pid_t parent) {
    std::vector<char> states;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        // Skips entries that are no processes, and processes that ended since the folder was
        // listed.
        if (!std::getline(file, stat) || stat.rfind(')') == std::string::npos) {
            continue;
        }
        // After the name, which may hold anything: the state and the parent.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        char state = 0;
        pid_t parentOfEntry = 0;
        if (fields >> state >> parentOfEntry && parentOfEntry == parent) {
            states.push_back(state);
        }
    }
    return states;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    // Built before the fork, so that the child need not allocate memory before execvp.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies that dup2 makes stay open across execvp, while this descriptor closes.
        const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Leaves without running the exit handlers or flushing the buffers copied from the test.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    signal(SIGTERM);
    // Gives the program up to a minute to end by itself before SIGKILL.
    exitCode();
    signal(SIGKILL);
}

void ChildProcess::signal(int number) {
    if (isRunning()) {
        kill(id_, number);
    }
}

bool ChildProcess::isRunning() {
    // waitpid reports an end only once, so the status must be kept.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = status;
    }
    return !status_;
}

int ChildProcess::exitCode() {
    eventually([this] { return !isRunning(); });
    return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

std::string ChildProcess::output() const {
    std::ifstream file(outputFile_);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace pelvorn
