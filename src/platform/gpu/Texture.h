#pragma once

#include "platform/script/HostObject.h"
#include "platform/stage/Geometry.h"

#include <memory>
#include <string>

namespace pelvorn {

class PixelBuffer;

enum class Filtering : int { Nearest, Linear };

/// One picture on the GPU.
struct Atlas {
    std::string id;
    std::shared_ptr<const PixelBuffer> picture;
};

/// A named rectangle of an atlas. A sprite shows it centred on its position minus the pivot.
struct Texture : HostObject {
    std::string id;
    const Atlas* atlas = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double pivotX = 0;
    double pivotY = 0;
    Filtering filtering = Filtering::Linear;
    /// No pixel lets anything through, so it can be drawn without blending.
    bool opaque = false;
    /// A part, in the texture's own pixels from its top-left corner, in which no pixel lets anything through; what
    /// lies under it need not be drawn. Empty when the description names none.
    PixelArea opaqueArea;

    const MemberTable& members() const override;
};

} // namespace pelvorn
