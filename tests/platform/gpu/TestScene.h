/*
 * Gives tests a scene of coloured sprites whose pixels can be worked out by hand. The constructor
 * paints and registers the atlas, add() hangs sprites under the root, and render() and picture()
 * draw whatever the scene holds at the time of the call. It needs a current platform before it is
 * constructed.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/stage/Screenshot.h"
#include "platform/stage/Stage.h"

#include <deque>

#include <fmt/core.h>

namespace pelvorn {

/// The current platform's scene with a small atlas of 8x8 textures, each padded with its own rim as the baker does.
class TestScene {
public:
    static constexpr Pixel BLACK = 0xFF000000;
    static constexpr Pixel RED = 0xFFFF0000;
    static constexpr Pixel BLUE = 0xFF0000FF;
    static constexpr Pixel BROWN = 0xFF604020;

    TestScene() {
        struct Halves {
            const char* name;
            Pixel left, right;
            /// What the description says of where the texture is opaque; the glass's word is false.
            const char* opaque = "";
        };
        constexpr Halves TEXTURES[] = {
            {"brown", BROWN, BROWN},
            {"flag", RED, BLUE},
            {"half", RED, 0, "opaqueX='0' opaqueY='0' opaqueWidth='4' opaqueHeight='8'"},
            {"glass", 0x80FFFFFF, 0x80FFFFFF, "opaqueX='0' opaqueY='0' opaqueWidth='8' opaqueHeight='8'"}};
        // No texture contains this green, so green in a picture means that something was read from
        // beyond a texture's rim.
        const auto picture = std::make_shared<PixelBuffer>(64, 16, true, 0xFF00FF00);
        std::string description = "<atlas>";
        double x = 0;
        for (const Halves& texture : TEXTURES) {
            // A painted block is 12 wide and the texture is its middle 8. The flag's block starts
            // at 14: red up to 20, blue up to 26, and the region from 16 to 24 holds four columns
            // of each.
            picture->fillRect({x, 0, 6, 12}, texture.left);
            picture->fillRect({x + 6, 0, 6, 12}, texture.right);
            description +=
                fmt::format("<t name='{}' x='{}' y='2' width='8' height='8' {}/>", texture.name, x + 2, texture.opaque);
            x += 14;
        }
        platform().gpu().createAtlas("test", picture, description + "</atlas>");
    }

    SceneSprite& add(const std::string& name, double x, double y, double scale = 1,
                     Filtering filtering = Filtering::Nearest) {
        SceneSprite& sprite = sprites_.emplace_back();
        sprite.setTextureId("test_" + name);
        sprite.setFiltering(filtering);
        sprite.setPosition(x, y);
        sprite.setScale(scale, scale);
        platform().gpu().root().addChild(sprite);
        return sprite;
    }

    // Ends the references that add() has returned. Nothing here takes the sprites off the root, so
    // this relies on a destroyed sprite leaving its parent.
    void clear() { sprites_.clear(); }

    static const DrawList& render() {
        platform().gpu().render();
        return platform().gpu().drawList();
    }
    static PixelBuffer picture() { return screenshot(render(), platform().stage()); }

private:
    // A deque, because add() hands out references and appending must not move the sprites already
    // there.
    std::deque<SceneSprite> sprites_;
};

} // namespace pelvorn
