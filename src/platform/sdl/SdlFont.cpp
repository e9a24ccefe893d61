/*
 * One SDL_ttf font, opened at the first call, serves every size and weight by being switched
 * before each use. Advances and line measures are taken once at a large size and given as
 * fractions of the font size, while glyphs are rendered at the size asked for. Both are cached, so
 * SDL_ttf is asked only about what is new.
 */
#include "platform/sdl/SdlFont.h"

#include "platform/Assets.h"
#include "platform/sdl/Sdl.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <SDL_ttf.h>

namespace pelvorn {

namespace {

/// Measures are taken at this size, where rounding to pixels no longer shows.
constexpr int MEASURING_SIZE = 1000;
constexpr int LARGEST_SIZE = 512;
constexpr std::size_t MOST_GLYPHS_KEPT = 4096;

/// `surface` holds a whole line box, white with the ink as its alpha; its baseline lies `ascent` from the top.
Glyph glyphFrom(const SDL_Surface& surface, int left, int ascent) {
    // The box's top is measured from the baseline with y growing downwards, hence the minus sign.
    Glyph glyph{left, -ascent, surface.w, surface.h, {}};
    for (std::ptrdiff_t y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        // Rows are found through the pitch, which may be wider than the pixels. The ink's strength
        // is the top byte of each pixel.
        for (const Uint32 pixel : std::span(row, surface.w)) {
            glyph.coverage.push_back(pixel >> 24);
        }
    }
    return glyph;
}

} // namespace

class SdlFont::Faces {
public:
    Faces() {
        const ByteView file = Assets().bytes("font_sans");
        if (TTF_Init() == 0) {
            // The font goes on reading from these bytes while it is open, so they must outlive it.
            // The 1 lets SDL_ttf close the stream.
            font_ = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size_);
        }
        if (!font_) {
            // The destructor does not run when a constructor throws, so this path cleans up
            // itself.
            TTF_Quit();
            throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        ascent = static_cast<double>(TTF_FontAscent(font_)) / MEASURING_SIZE;
        lineHeight = static_cast<double>(TTF_FontHeight(font_)) / MEASURING_SIZE;
    }
    Faces(const Faces&) = delete;
    ~Faces() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    double advance(char32_t character, bool bold) {
        // A new entry starts at zero and keeps that if the metrics cannot be had. An advance of
        // 556 pixels at the measuring size is returned as 0.556.
        const auto [entry, isNew] = advances_.try_emplace({character, bold});
        if (isNew) {
            TTF_GlyphMetrics32(select(MEASURING_SIZE, bold), character, nullptr, nullptr, nullptr, nullptr,
                               &entry->second);
        }
        return static_cast<double>(entry->second) / MEASURING_SIZE;
    }

    const Glyph& glyph(char32_t character, int size, bool bold) {
        // Emptied before the lookup, so the glyph returned now stays valid, but a reference from
        // an earlier call may not survive this one.
        if (glyphs_.size() > MOST_GLYPHS_KEPT) {
            glyphs_.clear();
        }
        const auto [entry, isNew] = glyphs_.try_emplace({character, size, bold});
        if (isNew) {
            TTF_Font* face = select(size, bold);
            int left = 0;
            int top = 0;
            TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
            if (const SdlPointer<SDL_Surface> box{TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})}) {
                // The box reaches left of the origin for a glyph with a negative bearing, and
                // above the ascent for a tall one: with an ascent of 40 and a top of 46, the
                // baseline lies 46 down. If rendering fails, the empty glyph is cached.
                entry->second = glyphFrom(*box, std::min(left, 0), std::max(TTF_FontAscent(face), top));
            }
        }
        return entry->second;
    }

    double ascent = 0;
    double lineHeight = 0;

private:
    TTF_Font* select(int size, bool bold) {
        // The size is set only when it differs from the last one, so nothing else may change the
        // font's size behind `size_`.
        if (std::exchange(size_, size) != size) {
            TTF_SetFontSize(font_, size);
        }
        TTF_SetFontStyle(font_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        return font_;
    }

    TTF_Font* font_ = nullptr;
    int size_ = MEASURING_SIZE;
    std::map<std::pair<char32_t, bool>, int> advances_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
};

SdlFont::SdlFont() = default;
SdlFont::~SdlFont() = default;

SdlFont::Faces& SdlFont::faces() {
    if (!faces_) {
        faces_ = std::make_unique<Faces>();
    }
    return *faces_;
}

double SdlFont::ascent() {
    return faces().ascent;
}

double SdlFont::lineHeight() {
    return faces().lineHeight;
}

double SdlFont::advance(char32_t character, bool bold) {
    return faces().advance(character, bold);
}

const Glyph& SdlFont::glyph(char32_t character, int size, bool bold) {
    // Clamped before the cache sees it, so sizes 600 and 900 share the glyph made at 512.
    return faces().glyph(character, std::clamp(size, 1, LARGEST_SIZE), bold);
}

} // namespace pelvorn
