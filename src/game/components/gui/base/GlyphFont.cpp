/*
 * Looks up one texture per entry of `CHARACTERS` and keeps it at the same index, so `glyph` finds
 * it by position: '7' at 7, '-' at 10, '$' at 13.
 */
#include "game/components/gui/base/GlyphFont.h"

#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"

namespace pelvorn {

namespace {

std::string textureIdOf(const std::string& prefix, char character) {
    switch (character) {
    case '-':
        return prefix + "line";
    case '+':
        return prefix + "plus";
    case GlyphFont::FIRST_PLACE:
        return prefix + "#1";
    case GlyphFont::COIN:
        // Without the prefix: one coin picture serves every font.
        return "gui_atlas_coin_small";
    default:
        // The prefix "gui_atlas_junegull_80_" and '7' give "gui_atlas_junegull_80_7".
        return prefix + character;
    }
}

} // namespace

GlyphFont::GlyphFont(std::string_view prefix) : prefix_(prefix) {
    for (std::size_t i = 0; i < CHARACTERS.size(); ++i) {
        glyphs_[i] = platform().gpu().findTexture(textureIdOf(prefix_, CHARACTERS[i]));
    }
}

Texture* GlyphFont::glyph(char character) const {
    const std::size_t index = CHARACTERS.find(character);
    return index == std::string_view::npos ? nullptr : glyphs_[index];
}

} // namespace pelvorn
