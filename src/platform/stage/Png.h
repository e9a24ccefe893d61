#pragma once

#include "platform/Bytes.h"
#include "platform/stage/PixelBuffer.h"

#include <memory>

namespace pelvorn {

/// Null for anything but a sound PNG file of at most `PixelBuffer::MAX_SIDE` pixels a side.
std::shared_ptr<PixelBuffer> decodePng(ByteView file);

/// Throws `std::runtime_error` for a picture without pixels.
Bytes encodePng(const PixelBuffer& picture);

} // namespace pelvorn
