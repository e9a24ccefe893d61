/*
 * Supplies what tests share: comparable shapes of the shown bitmaps, a capture of the log, and
 * stepping through frames of picture and sound. Shapes are gathered by walking the display tree,
 * and the log arrives through sinks that are set for the lifetime of the capturing object.
 */
#include "support/TestPlatform.h"

#include "platform/Log.h"
#include "platform/stage/Bitmap.h"

#include <algorithm>

namespace pelvorn {

namespace {

// Goes depth first, a parent before its children. Objects without a picture add nothing, but their
// children are still visited.
void collectShapes(const DisplayObject& object, std::vector<std::vector<Pixel>>& shapes) {
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->pixelBuffer) {
        shapes.push_back(shapeOf(*bitmap->pixelBuffer));
    }
    for (const DisplayObject* child : object.children()) {
        collectShapes(*child, shapes);
    }
}

} // namespace

std::vector<Pixel> shapeOf(const PixelBuffer& picture) {
    // The width comes first so that a 2x3 and a 3x2 picture with the same alpha values differ.
    std::vector<Pixel> shape{static_cast<Pixel>(picture.width())};
    for (const Pixel pixel : picture.pixels()) {
        shape.push_back(pixel >> 24U);
    }
    return shape;
}

std::vector<std::vector<Pixel>> shownShapes(const DisplayObject& root) {
    std::vector<std::vector<Pixel>> shapes;
    collectShapes(root, shapes);
    return shapes;
}

// The sinks belong to the whole program, so the lifetimes of two captures must not overlap: the
// later one takes over the lines, and the first to end switches both off.
CapturedLog::CapturedLog() {
    Log::traceSink = [this](std::string_view line) { traces.emplace_back(line); };
    Log::warningSink = [this](std::string_view line) { warnings.emplace_back(line); };
}

CapturedLog::~CapturedLog() {
    // The sinks hold a pointer to this object, so they must not outlive it.
    Log::traceSink = nullptr;
    Log::warningSink = nullptr;
}

int CapturedLog::traced(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(traces, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void TestPlatform::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runFrame();
        // The mix is pulled even though it is dropped here, so that sound moves on together with
        // the frames.
        mixFrame();
    }
}

std::vector<float> TestPlatform::record(int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        runFrame();
        const auto mix = mixFrame();
        samples.insert(samples.end(), mix.begin(), mix.end());
    }
    return samples;
}

} // namespace pelvorn
