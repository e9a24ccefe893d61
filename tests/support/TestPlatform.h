#pragma once

#include "drive/VirtualDevice.h"
#include "platform/stage/PixelBuffer.h"

#include <string>
#include <vector>

namespace pelvorn {

class DisplayObject;

/// The width and the alpha of a picture: the shape of its letters, whatever their colour.
std::vector<Pixel> shapeOf(const PixelBuffer& picture);
/// The shapes of the pictures of every bitmap under the root, the root included.
std::vector<std::vector<Pixel>> shownShapes(const DisplayObject& root);

/// Keeps the trace lines and the warnings for as long as it lives.
class CapturedLog {
public:
    std::vector<std::string> traces;
    std::vector<std::string> warnings;

    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// How many trace lines contain the text.
    int traced(std::string_view text) const;
};

/// What a unit test stands on: `platform()` on a virtual host, by default at 800x480 on a temporary data folder, with
/// the log captured. Use it as a member or as a fixture's base.
class TestPlatform : public CapturedLog, public VirtualDevice {
public:
    explicit TestPlatform(Settings settings = virtualDefaults()) : VirtualDevice(std::move(settings)) {}

    /// Runs stage frames. Each moves the clocks on first and pulls its share of the mix afterwards.
    void step(int frames = 1);
    /// Steps, and gives the sound of those frames, left and right in turn.
    std::vector<float> record(int frames);
};

} // namespace pelvorn
