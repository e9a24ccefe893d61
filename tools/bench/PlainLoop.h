#pragma once

#include "platform/gpu/DrawList.h"
#include "platform/sdl/Sdl.h"

#include <map>

namespace pelvorn {

/// What the game is measured against: clear, copy each sprite with blending, present.
class PlainLoop {
public:
    explicit PlainLoop(SDL_Renderer& renderer) : renderer_(renderer) {}

    void draw(const DrawList& sprites);

private:
    SDL_Texture& uploaded(const Texture& texture);

    SDL_Renderer& renderer_;
    std::map<const Atlas*, SdlPointer<SDL_Texture>> atlases_;
};

} // namespace pelvorn
