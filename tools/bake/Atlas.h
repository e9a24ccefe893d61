#pragma once

#include "bake/Image.h"

#include <string>
#include <vector>

namespace pelvorn::bake {

struct Sprite {
    std::string name;
    Image image;
    /// False keeps the transparent border, for pictures that the game lays out by their size.
    bool trim = true;
};

/// Sprites packed into one picture, and the XML that says where each one is.
struct Atlas {
    static constexpr int MAX_SIDE = 2048;
    /// How far each sprite's edge is repeated around it, so that filtering never reaches a neighbour.
    static constexpr int PADDING = 2;

    Image picture;
    std::string description;
};

/// Packs into the smallest picture with power-of-two sides. Throws when the sprites do not fit the largest.
Atlas packAtlas(const std::vector<Sprite>& sprites);

} // namespace pelvorn::bake
