#pragma once

#include "platform/gpu/DrawList.h"
#include "platform/stage/PixelBuffer.h"

namespace pelvorn {

class Stage;

/// The opaque picture that a window of the stage's size would show: the scene, and the display list above it.
PixelBuffer screenshot(const DrawList& scene, const Stage& stage);

} // namespace pelvorn
