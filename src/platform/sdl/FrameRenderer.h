#pragma once

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Sdl.h"
#include "platform/stage/DisplayLayer.h"
#include "platform/stage/SpriteBatch.h"

namespace pelvorn {

/// Draws the scene and the display list's layer into an SDL renderer. It must see every update of the layer.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;

    /// The window's picture of a frame's back, kept from one frame to the next. A scene's run of
    /// `QuadRun::Source::KeptPicture` shows it.
    struct KeptPicture {
        /// Drawn first, and then the picture is taken; null to use the picture taken before.
        const SpriteBatch* back = nullptr;
    };

    virtual void draw(const SpriteBatch& scene, const DisplayLayer& layer, const Letterbox& letterbox,
                      const KeptPicture& kept) = 0;
    /// Whether `draw` can keep a picture.
    virtual bool keepsPictures() const { return false; }
    /// Lets the card begin on all that `draw` gave it, so that it draws while the processor goes on.
    virtual void handOver() {}
};

/// Draws with the graphics card; null when the renderer cannot blend premultiplied pictures.
std::unique_ptr<FrameRenderer> makeCardRenderer(SDL_Renderer& renderer);

/// Draws with the stage's own rasteriser and hands SDL the finished picture. SDL's software renderer rounds positions
/// to whole pixels, which makes slow scrolling jerk and opens seams between tiles.
std::unique_ptr<FrameRenderer> makeProcessorRenderer(SDL_Renderer& renderer, int stageWidth, int stageHeight);

inline void clearToBlack(SDL_Renderer& renderer) {
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
}

inline SDL_FRect toSdl(const Rectangle& rectangle) {
    return {static_cast<float>(rectangle.x), static_cast<float>(rectangle.y), static_cast<float>(rectangle.width),
            static_cast<float>(rectangle.height)};
}

} // namespace pelvorn
