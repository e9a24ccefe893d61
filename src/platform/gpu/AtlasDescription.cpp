/*
 * Turns an atlas's XML description into textures and checks them against the picture.
 * `readAtlasDescription` first refuses a bad picture size, an empty id or broken XML, then hands
 * the child elements one by one to `readTexture`, which works out pivot, bounds and opaque area.
 * Bounds have to be tested before pixels are read, because `isOpaque` does no checking of its own.
 * On an error the textures made so far are destroyed with their vector, so the caller gets all of
 * them or none.
 */
#include "platform/gpu/AtlasDescription.h"

#include "platform/gpu/Gpu.h"
#include "platform/stage/PixelBuffer.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace pelvorn {

namespace {

/// The offset that centres the untrimmed frame, not the trimmed picture, on the sprite's position.
double pivot(pugi::xml_attribute frameOffset, pugi::xml_attribute frameSize, int size) {
    // With a frame 100 wide, a trimmed picture 60 wide and a frame offset of -10, the result is
    // (100 - 60) / 2 - 10 = 10. `Placement` subtracts it, so the picture's centre lands 10 pixels
    // left of the position. The cast to double keeps the half pixel when the difference is odd.
    // Without both attributes the picture counts as untrimmed.
    return frameOffset && frameSize ? (frameSize.as_int() - static_cast<double>(size)) / 2 + frameOffset.as_int() : 0;
}

bool liesWithin(int start, int size, int limit) {
    // Subtracting from `limit`, instead of adding `start` and `size`, keeps huge numbers in a
    // description from overflowing. A start of 60 with a size of 4 just fits a limit of 64.
    return start >= 0 && size >= 0 && start <= limit - size;
}

/// `area` is in the atlas's pixels and lies within it.
bool isOpaque(const PixelArea& area, const PixelBuffer& picture) {
    // Alpha is the top byte, so one comparison tests it whatever the colour: 0xFF000000 passes and
    // 0xFEFFFFFF does not. An area without pixels counts as opaque.
    constexpr std::uint32_t FULL_ALPHA = 0xFF000000;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto start = static_cast<std::size_t>(y) * picture.width() + area.left;
        const auto row = picture.pixels().subspan(start, area.width());
        if (std::ranges::any_of(row, [](std::uint32_t pixel) { return pixel < FULL_ALPHA; })) {
            return false;
        }
    }
    return true;
}

/// The description's word for where the texture is opaque, if the pixels bear it out; a wrong word would leave
/// holes in the picture.
PixelArea opaqueArea(const Texture& texture, pugi::xml_node element, const PixelBuffer& picture) {
    const pugi::xml_attribute x = element.attribute("opaqueX");
    const pugi::xml_attribute y = element.attribute("opaqueY");
    const pugi::xml_attribute width = element.attribute("opaqueWidth");
    const pugi::xml_attribute height = element.attribute("opaqueHeight");
    if (!x || !y || !width || !height || !liesWithin(x.as_int(), width.as_int(), texture.width) ||
        !liesWithin(y.as_int(), height.as_int(), texture.height)) {
        return {};
    }
    const PixelArea area{x.as_int(), y.as_int(), x.as_int() + width.as_int(), y.as_int() + height.as_int()};
    // The description counts from the texture's corner, the picture from the atlas's. For a
    // texture at x 64, an area from 8 to 24 is tested at 72 to 88, but returned as 8 to 24.
    const PixelArea inAtlas{texture.x + area.left, texture.y + area.top, texture.x + area.right,
                            texture.y + area.bottom};
    return isOpaque(inAtlas, picture) ? area : PixelArea{};
}

std::unique_ptr<Texture> readTexture(const Atlas& atlas, pugi::xml_node element) {
    const std::string_view name = element.attribute("name").as_string();
    if (name.empty()) {
        throw AtlasError("Invalid textures id");
    }
    auto texture = std::make_unique<Texture>();
    texture->id = fmt::format("{}_{}", atlas.id, name);
    // The texture keeps this address, so the atlas must stay where it is for as long as the
    // texture lives.
    texture->atlas = &atlas;
    texture->x = element.attribute("x").as_int();
    texture->y = element.attribute("y").as_int();
    texture->width = element.attribute("width").as_int();
    texture->height = element.attribute("height").as_int();
    texture->pivotX = pivot(element.attribute("frameX"), element.attribute("frameWidth"), texture->width);
    texture->pivotY = pivot(element.attribute("frameY"), element.attribute("frameHeight"), texture->height);

    const PixelBuffer& picture = *atlas.picture;
    if (!liesWithin(texture->x, texture->width, picture.width()) ||
        !liesWithin(texture->y, texture->height, picture.height())) {
        throw AtlasError(fmt::format("{} lies outside its atlas", texture->id));
    }
    texture->opaque =
        isOpaque({texture->x, texture->y, texture->x + texture->width, texture->y + texture->height}, picture);
    texture->opaqueArea =
        texture->opaque ? PixelArea{0, 0, texture->width, texture->height} : opaqueArea(*texture, element, picture);
    return texture;
}

} // namespace

std::vector<std::unique_ptr<Texture>> readAtlasDescription(const Atlas& atlas, std::string_view description) {
    // Zero has no bit set, so an empty picture is refused too.
    const auto isPowerOfTwo = [](int size) { return std::has_single_bit(static_cast<unsigned>(size)); };
    if (!atlas.picture || !isPowerOfTwo(atlas.picture->width()) || !isPowerOfTwo(atlas.picture->height())) {
        throw AtlasError("Atlas bitmap needs to have power of 2 size.");
    }
    if (atlas.id.empty()) {
        throw AtlasError("Invalid textures id");
    }
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(description.data(), description.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        throw AtlasError(fmt::format("The description is not XML: {}", parsed.description()));
    }

    std::vector<std::unique_ptr<Texture>> textures;
    // The reference is to the texture on the heap, not to the vector's element, so it would
    // survive the vector's growth.
    Texture& whole = *textures.emplace_back(std::make_unique<Texture>());
    whole.id = atlas.id;
    whole.atlas = &atlas;
    whole.width = atlas.picture->width();
    whole.height = atlas.picture->height();
    for (const pugi::xml_node child : document.document_element().children()) {
        // Text between the elements is a child node as well and is passed over. The tag names of
        // the elements are not looked at.
        if (child.type() == pugi::node_element) {
            textures.push_back(readTexture(atlas, child));
        }
    }
    return textures;
}

} // namespace pelvorn
