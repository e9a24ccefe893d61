#pragma once

#include "bake/Pictures.h"

#include <string>
#include <vector>

namespace pelvorn::bake {

struct SheetOptions {
    int zoom = 1;
    /// Where rows wrap, in the sheet's pixels.
    int width = 1600;
    /// 0xRRGGBB.
    unsigned background = 0x7C8794;
    /// When not empty, only the pictures whose name holds one of these.
    std::vector<std::string> only;
};

/// A source's pictures in rows, each in its untrimmed frame above its name and size. Throws when there are none.
Image drawContactSheet(const Pictures& pictures, const SheetOptions& options);

} // namespace pelvorn::bake
