#pragma once

#include "platform/gpu/DrawList.h"

#include <span>

namespace pelvorn {

/// A sprite as the window and the rasteriser draw it.
struct Quad {
    /// In stage pixels and within the stage, with left < right and top < bottom.
    float left, top, right, bottom;
    /// The atlas pixel positions at those edges; reversed when mirrored.
    float u0, v0, u1, v1;
    /// Multipliers of a premultiplied picture. The result is added to what `alpha` lets through, so a quad of alpha 0
    /// only adds light.
    std::uint8_t red, green, blue, alpha;

    bool operator==(const Quad&) const = default;
};

/// One draw call: a run of quads with the same atlas and state.
struct QuadRun {
    const Atlas* atlas;
    Filtering filtering;
    bool blended;
    std::size_t first;
    std::size_t count;

    bool operator==(const QuadRun&) const = default;
};

/// A draw list turned into as few draw calls as its order allows, without the sprites that cannot be seen.
class SpriteBatch {
public:
    SpriteBatch();

    /// Allocates only when the list is longer than any before.
    void build(const DrawList& list, int stageWidth, int stageHeight);

    std::span<const QuadRun> runs() const { return runs_; }
    std::span<const Quad> quadsOf(const QuadRun& run) const { return {quads_.data() + run.first, run.count}; }
    /// The first quads hide all that was there, so nothing needs clearing.
    bool coversStage() const { return coversStage_; }

    bool operator==(const SpriteBatch&) const = default;

private:
    void add(const DrawItem& item, Quad quad, bool opaque);
    void trimBackdrop(float stageWidth);
    void joinRuns(float leastUnblendedArea);

    std::vector<Quad> quads_;
    std::vector<QuadRun> runs_;
    bool coversStage_ = false;
};

/// How many draw calls the window makes for the list.
int countDrawCalls(const DrawList& list, int stageWidth, int stageHeight);

} // namespace pelvorn
