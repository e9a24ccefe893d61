#pragma once

// For this folder's own source files; the headers that others include keep SDL out.

#include <memory>

#include <SDL.h>

namespace pelvorn {

struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

/// While it lives, nothing reaches stderr. System libraries complain at length about each device that SDL tries.
class QuietStderr {
public:
    QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr();

private:
    int saved_;
};

} // namespace pelvorn
