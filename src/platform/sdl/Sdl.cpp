#include "platform/sdl/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)

/// An unloaded graphics driver takes its global pointers with it, and what they held then looks leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The message bus never frees its connection tables.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

#endif

namespace pelvorn {

SdlSubsystem::SdlSubsystem(Uint32 flag) : flag_(flag) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Pelvorn");
    const QuietStderr quiet;
    running_ = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (running_) {
        SDL_QuitSubSystem(flag_);
    }
    if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0) {
        SDL_Quit();
    }
}

QuietStderr::QuietStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (const int nowhere = saved_ < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietStderr::~QuietStderr() {
    if (saved_ >= 0) {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
}

} // namespace pelvorn
