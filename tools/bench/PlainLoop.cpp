/*
 * Draws a list of sprites in order with direct SDL calls, one copy for each. An atlas is uploaded
 * when a sprite first needs it, and later frames find the upload by the atlas's address. An atlas
 * therefore has to stay in place while the loop is in use, and later changes to its pixels do not
 * show.
 */
#include "bench/PlainLoop.h"

#include "platform/stage/PixelBuffer.h"
#include "platform/stage/PixelMath.h"

#include <cmath>

namespace pelvorn {

void PlainLoop::draw(const DrawList& sprites) {
    // Levels above 1 are capped, since SDL's colour modulation can only darken.
    const auto byte = [](float level) { return pixel_math::toByte(std::min(level, 1.0F)); };
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    for (const DrawItem& sprite : sprites) {
        const Texture& source = *sprite.texture;
        SDL_Texture& atlas = uploaded(source);
        SDL_SetTextureColorMod(&atlas, byte(sprite.red), byte(sprite.green), byte(sprite.blue));
        SDL_SetTextureAlphaMod(&atlas, byte(sprite.alpha));
        // The sign is dropped, so a width of -40 covers the same area as 40, without mirroring.
        // The position is the centre: at x 100, that sprite starts at 80.
        const float width = std::abs(sprite.width);
        const float height = std::abs(sprite.height);
        const SDL_Rect from{source.x, source.y, source.width, source.height};
        const SDL_FRect to{sprite.x - width / 2, sprite.y - height / 2, width, height};
        SDL_RenderCopyF(&renderer_, &atlas, &from, &to);
    }
    SDL_RenderPresent(&renderer_);
}

SDL_Texture& PlainLoop::uploaded(const Texture& texture) {
    // A new atlas gets an empty entry, which is filled in place. If the texture cannot be created
    // the entry stays empty, and the next draw tries again.
    auto& atlas = atlases_[texture.atlas];
    if (!atlas) {
        const PixelBuffer& picture = *texture.atlas->picture;
        atlas.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width(),
                                      picture.height()));
        if (!atlas) {
            throw std::runtime_error(SDL_GetError());
        }
        // SDL wants the length of a row in bytes: 256 pixels of 4 bytes make 1024.
        SDL_UpdateTexture(atlas.get(), nullptr, picture.pixels().data(),
                          picture.width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureBlendMode(atlas.get(), SDL_BLENDMODE_BLEND);
        // The first texture drawn from an atlas decides the filtering for all that share it.
        SDL_SetTextureScaleMode(atlas.get(),
                                texture.filtering == Filtering::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return *atlas;
}

} // namespace pelvorn
