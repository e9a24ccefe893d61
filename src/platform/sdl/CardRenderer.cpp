#include "platform/Log.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/stage/PixelMath.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace pelvorn {

namespace {

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Pictures go to the card premultiplied: filtering then leaves no dark fringes, and brightening needs no other state.
class CardRenderer : public FrameRenderer {
public:
    explicit CardRenderer(SDL_Renderer& renderer) : renderer_(renderer) {
        constexpr std::size_t USUAL_MOST_VERTICES = 4096;
        vertices_.reserve(USUAL_MOST_VERTICES);
        // Taking the picture needs the card's own copy, which only this renderer of SDL's lets us reach.
        SDL_RendererInfo info{};
        const std::string_view name = SDL_GetRendererInfo(&renderer_, &info) == 0 ? info.name : "";
        if (name == "opengl") {
            copyIntoTexture_ = reinterpret_cast<CopyIntoTexture>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
        }
        // Both of SDL's GL renderers can start the card on a frame before it is shown.
        if (name == "opengl" || name == "opengles2") {
            flush_ = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
        }
    }

    void draw(const SpriteBatch& scene, const DisplayLayer& layer, const Letterbox& letterbox,
              const KeptPicture& kept) override {
        std::erase_if(atlases_, [](const UploadedAtlas& atlas) { return atlas.picture.expired(); });
        // Also under a sprite that covers the stage: a card need not load what a cleared frame held. Only a frame that
        // begins with the kept picture goes without, since that copy covers the window, bars and all.
        const bool startsWithPicture = !kept.back && picture_ && !scene.runs().empty() &&
                                       scene.runs().front().source == QuadRun::Source::KeptPicture;
        if (!startsWithPicture) {
            clearToBlack(renderer_);
        }
        if (kept.back) {
            for (const QuadRun& run : kept.back->runs()) {
                drawRun(run, kept.back->quadsOf(run), letterbox.toWindow());
            }
            takePicture();
        }
        for (const QuadRun& run : scene.runs()) {
            switch (run.source) {
            case QuadRun::Source::Atlas:
                drawRun(run, scene.quadsOf(run), letterbox.toWindow());
                break;
            case QuadRun::Source::KeptPicture:
                // A picture just taken is what the window shows already.
                if (!kept.back) {
                    drawPicture();
                }
                break;
            }
        }
        drawLayer(layer, letterbox.toWindow());
    }

    bool keepsPictures() const override { return copyIntoTexture_ != nullptr; }

    /// SDL holds back the last draws, and the card starts on a frame only when it is flushed or shown.
    void handOver() override {
        SDL_RenderFlush(&renderer_);
        if (flush_) {
            flush_();
        }
    }

private:
    struct UploadedAtlas {
        std::weak_ptr<const PixelBuffer> picture;
        SdlPointer<SDL_Texture> texture;
        Filtering filtering = Filtering::Linear;
    };

    SdlPointer<SDL_Texture> createTexture(const PixelBuffer& picture) {
        SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                          SDL_TEXTUREACCESS_STATIC, picture.width(), picture.height()));
        if (!texture) {
            warn("cannot show a picture of {}x{} pixels: {}", picture.width(), picture.height(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), blending_);
        upload(*texture, picture, picture.area());
        return texture;
    }

    /// In strips, so that no second copy of a large picture is ever held.
    void upload(SDL_Texture& texture, const PixelBuffer& picture, const PixelArea& area) {
        constexpr int STRIP_ROWS = 128;
        for (int top = area.top; top < area.bottom; top += STRIP_ROWS) {
            const SDL_Rect strip{area.left, top, area.width(), std::min(STRIP_ROWS, area.bottom - top)};
            staging_.resize(static_cast<std::size_t>(strip.w) * strip.h);
            auto next = staging_.begin();
            for (int y = top; y < top + strip.h; ++y) {
                const auto row = picture.pixels().subspan(y * picture.width() + strip.x, strip.w);
                next = std::ranges::transform(row, next, pixel_math::premultiply).out;
            }
            SDL_UpdateTexture(&texture, &strip, staging_.data(), strip.w * static_cast<int>(sizeof(Pixel)));
        }
    }

    UploadedAtlas& uploaded(const Atlas& atlas) {
        for (UploadedAtlas& known : atlases_) {
            if (known.picture.lock() == atlas.picture) {
                return known;
            }
        }
        return atlases_.emplace_back(UploadedAtlas{atlas.picture, createTexture(*atlas.picture)});
    }

    void drawRun(const QuadRun& run, std::span<const Quad> quads, const Matrix& toWindow) {
        // SDL applies a change of filtering at once, also to the draws that it still holds back.
        SDL_RenderFlush(&renderer_);
        UploadedAtlas& atlas = uploaded(*run.atlas);
        if (!atlas.texture) {
            return;
        }
        if (std::exchange(atlas.filtering, run.filtering) != run.filtering) {
            SDL_SetTextureScaleMode(atlas.texture.get(),
                                    run.filtering == Filtering::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        SDL_SetTextureBlendMode(atlas.texture.get(), run.blended ? blending_ : SDL_BLENDMODE_NONE);

        vertices_.clear();
        for (const Quad& quad : quads) {
            appendTriangles(quad, toWindow, run.atlas->picture->rect());
        }
        SDL_RenderGeometry(&renderer_, atlas.texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);
    }

    void appendTriangles(const Quad& quad, const Matrix& toWindow, const Rectangle& atlas) {
        const auto corner = [&](float x, float y, float u, float v) {
            const Point place = toWindow.apply({x, y});
            return SDL_Vertex{{static_cast<float>(place.x), static_cast<float>(place.y)},
                              {quad.red, quad.green, quad.blue, quad.alpha},
                              {static_cast<float>(u / atlas.width), static_cast<float>(v / atlas.height)}};
        };
        const SDL_Vertex topLeft = corner(quad.left, quad.top, quad.u0, quad.v0);
        const SDL_Vertex topRight = corner(quad.right, quad.top, quad.u1, quad.v0);
        const SDL_Vertex bottomRight = corner(quad.right, quad.bottom, quad.u1, quad.v1);
        const SDL_Vertex bottomLeft = corner(quad.left, quad.bottom, quad.u0, quad.v1);
        vertices_.insert(vertices_.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }

    /// Copies what the window shows into the kept picture, within the card. Should that fail, it keeps no more.
    void takePicture() {
        SDL_Point size{};
        SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
        if (!picture_ || size.x != pictureSize_.x || size.y != pictureSize_.y) {
            pictureSize_ = size;
            picture_.reset(
                SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
            if (!picture_) {
                warn("cannot keep a picture of {}x{} pixels: {}", size.x, size.y, SDL_GetError());
                copyIntoTexture_ = nullptr;
                return;
            }
            SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
        }
        SDL_RenderFlush(&renderer_);
        // A texture that SDL binds otherwise than whole, as a rectangle or within a larger one, would take only part.
        float boundWidth = 0;
        float boundHeight = 0;
        SDL_GL_BindTexture(picture_.get(), &boundWidth, &boundHeight);
        const bool whole = boundWidth == 1 && boundHeight == 1;
        if (whole) {
            copyIntoTexture_(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
        }
        SDL_GL_UnbindTexture(picture_.get());
        if (!whole) {
            copyIntoTexture_ = nullptr;
            picture_.reset();
        }
    }

    /// The card's rows run from the bottom up, and a texture's from the top down.
    void drawPicture() {
        if (picture_) {
            const SDL_Rect place{0, 0, pictureSize_.x, pictureSize_.y};
            SDL_RenderCopyEx(&renderer_, picture_.get(), nullptr, &place, 0, nullptr, SDL_FLIP_VERTICAL);
        }
    }

    void drawLayer(const DisplayLayer& layer, const Matrix& toWindow) {
        if (std::exchange(layerArea_, layer.area()) != layer.area()) {
            layerTexture_ = layerArea_.isEmpty() ? nullptr : createTexture(layer.picture());
        } else if (layerTexture_) {
            upload(*layerTexture_, layer.picture(), layer.repainted());
        }
        if (layerTexture_) {
            const SDL_FRect place = toSdl(toWindow.boundsOf(layerArea_.rect()));
            SDL_RenderCopyF(&renderer_, layerTexture_.get(), nullptr, &place);
        }
    }

    SDL_Renderer& renderer_;
    SDL_BlendMode blending_ = premultipliedBlending();
    std::vector<UploadedAtlas> atlases_;
    SdlPointer<SDL_Texture> layerTexture_;
    PixelArea layerArea_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Pixel> staging_;
    /// The card's `glCopyTexSubImage2D`.
    using CopyIntoTexture = void(GLAPIENTRY*)(GLenum target, GLint level, GLint toX, GLint toY, GLint fromX,
                                              GLint fromY, GLsizei width, GLsizei height);
    CopyIntoTexture copyIntoTexture_ = nullptr;
    /// The card's `glFlush`.
    using Flush = void(GLAPIENTRY*)();
    Flush flush_ = nullptr;
    SdlPointer<SDL_Texture> picture_;
    SDL_Point pictureSize_{};
};

} // namespace

std::unique_ptr<FrameRenderer> makeCardRenderer(SDL_Renderer& renderer) {
    const bool canBlend = SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlending()) == 0;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    return canBlend ? std::make_unique<CardRenderer>(renderer) : nullptr;
}

} // namespace pelvorn
