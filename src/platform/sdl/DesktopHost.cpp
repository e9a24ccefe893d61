#include "platform/sdl/DesktopHost.h"

#include "platform/Log.h"
#include "platform/sdl/Sdl.h"
#include "platform/stage/Input.h"

#include <array>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvorn {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr const char* OPENER = "xdg-open";

/// What became of a process that did not end well, from its wait status.
std::string describeEnd(int status) {
    if (WIFEXITED(status)) {
        return fmt::format("exited with status {}", WEXITSTATUS(status));
    }
    return fmt::format("ended by signal {}", WTERMSIG(status));
}

void addLanguages(DeviceInfo& info) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string language = locale->language;
        if (language == "C" || language == "POSIX") {
            continue;
        }
        if (info.preferredLanguages.empty()) {
            info.language = language;
        }
        info.preferredLanguages.push_back(locale->country ? language + "-" + locale->country : language);
    }
    if (info.preferredLanguages.empty()) {
        info.preferredLanguages = {info.language};
    }
}

bool hasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

/// How an opener is started: in a session of its own, so that the browser survives a Ctrl-C that ends the game; with
/// nothing of the game's but an empty input and output, so that neither it nor the browser it starts writes on the
/// game's terminal or holds one of the game's files open.
class OpenerSetUp {
public:
    OpenerSetUp() {
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_init(&files_);
        posix_spawn_file_actions_addopen(&files_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&files_, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&files_, STDERR_FILENO + 1);
    }
    ~OpenerSetUp() {
        posix_spawn_file_actions_destroy(&files_);
        posix_spawnattr_destroy(&attributes_);
    }
    OpenerSetUp(const OpenerSetUp&) = delete;
    OpenerSetUp& operator=(const OpenerSetUp&) = delete;

    const posix_spawnattr_t* attributes() const { return &attributes_; }
    const posix_spawn_file_actions_t* files() const { return &files_; }

private:
    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t files_;
};

} // namespace

DesktopHost::DesktopHost() {
    // A launcher may leave the game with child signals ignored, and then the system reaps each opener at once, so
    // that its end, and a failure, is never seen.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGCHLD, &byDefault, nullptr);
}

double DesktopHost::milliseconds() const {
    return Milliseconds(std::chrono::steady_clock::now() - launch_).count();
}

double DesktopHost::epochMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Milliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch)).count();
}

DeviceInfo DesktopHost::device() const {
    SDL_version version;
    SDL_GetVersion(&version);
    SDL_DisplayMode screen{};
    SDL_GetDesktopDisplayMode(0, &screen);

    DeviceInfo info;
    info.operatingSystem = SDL_GetPlatform();
    info.runtimeType = "Desktop";
    info.runtimeVersion = fmt::format("SDL {}.{}.{}", version.major, version.minor, version.patch);
    info.touchScreenType = hasTouchScreen() ? "finger" : "none";
    info.screenWidth = screen.w;
    info.screenHeight = screen.h;
    info.maxTouchPoints = Input::MAX_TOUCH_POINTS;
    addLanguages(info);
    return info;
}

void DesktopHost::openAddress(const std::string& address) {
    // The address is one argument of a program that is started directly, so no shell reads it as a command.
    std::string program = OPENER;
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    const OpenerSetUp setUp;
    pid_t opener = 0;
    const int error =
        posix_spawnp(&opener, program.c_str(), setUp.files(), setUp.attributes(), arguments.data(), environ);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(),
                                fmt::format("cannot start {} for {}", program, address));
    }
    openers_.push_back({opener, address});
}

std::vector<std::string> DesktopHost::reapOpeners() {
    std::vector<std::string> failed;
    std::erase_if(openers_, [&failed](const Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.process, &status, WNOHANG);
        // A process that cannot be waited for any more has been reaped by someone else, and said nothing.
        if (ended > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            warn("cannot open {}: {} {}", opener.address, OPENER, describeEnd(status));
            failed.push_back(opener.address);
        }
        return ended != 0;
    });
    return failed;
}

void DesktopHost::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        warn("cannot copy to the clipboard: {}", SDL_GetError());
    }
}

} // namespace pelvorn
