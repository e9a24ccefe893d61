/*
 * The processor draws each frame into a streaming texture of the stage's own size, and SDL then
 * scales that one finished picture, with linear filtering, into the letterbox's area.
 */
#include "platform/sdl/FrameRenderer.h"
#include "platform/stage/Rasteriser.h"

namespace pelvorn {

namespace {

class ProcessorRenderer : public FrameRenderer {
public:
    ProcessorRenderer(SDL_Renderer& renderer, int width, int height)
        : renderer_(renderer), width_(width), height_(height),
          picture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height)) {
        SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeLinear);
    }

    void draw(const SpriteBatch& scene, const DisplayLayer& layer, const Letterbox& letterbox,
              const KeptPicture& /*kept*/) override {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(picture_.get(), nullptr, &pixels, &pitch) != 0) {
            return;
        }
        // The lock gives the pitch in bytes, but the rows are stepped in pixels: with four-byte
        // pixels, 3200 bytes make 800.
        rasteriser_.draw(scene, layer,
                         {static_cast<Pixel*>(pixels), width_, height_, pitch / static_cast<int>(sizeof(Pixel))});
        SDL_UnlockTexture(picture_.get());

        // Without bars the picture covers the whole output. An 800 by 600 stage in a 1000 by 600
        // window leaves 100 black pixels on either side.
        if (letterbox.hasBars()) {
            clearToBlack(renderer_);
        }
        const SDL_FRect place = toSdl(letterbox.area());
        SDL_RenderCopyF(&renderer_, picture_.get(), nullptr, &place);
    }

private:
    SDL_Renderer& renderer_;
    int width_;
    int height_;
    SdlPointer<SDL_Texture> picture_;
    Rasteriser rasteriser_;
};

} // namespace

std::unique_ptr<FrameRenderer> makeProcessorRenderer(SDL_Renderer& renderer, int stageWidth, int stageHeight) {
    return std::make_unique<ProcessorRenderer>(renderer, stageWidth, stageHeight);
}

} // namespace pelvorn
