#pragma once

#include "platform/gpu/DrawList.h"

#include <algorithm>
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

/// One draw call: a run of quads with the same source and state.
struct QuadRun {
    /// What the quads show.
    enum class Source {
        /// Their parts of the run's atlas.
        Atlas,
        /// The picture that a window kept of the sprites that stood still at the back of earlier frames, which it
        /// copies whole. Such a run has no atlas and one quad, which covers the stage.
        KeptPicture,
    };

    /// Null unless the source is `Source::Atlas`.
    const Atlas* atlas;
    Filtering filtering;
    bool blended;
    std::size_t first;
    std::size_t count;
    Source source = Source::Atlas;

    bool operator==(const QuadRun&) const = default;
};

/// A draw list turned into as few draw calls as its order allows, without the sprites that cannot be seen.
class SpriteBatch {
public:
    /// Whether a sprite that the opaque parts of those above it hide wholly is drawn all the same. The picture is the
    /// same either way; drawing them is only there to show that.
    enum class Hidden { LeftOut, Drawn };
    /// What the list is drawn over. A kept picture stands for the sprites before the list, and is the first run.
    enum class Under { Black, KeptPicture };

    SpriteBatch();

    /// Allocates only when the list is longer than any before.
    void build(std::span<const DrawItem> list, int stageWidth, int stageHeight, Hidden hidden = Hidden::LeftOut,
               Under under = Under::Black);

    std::span<const QuadRun> runs() const { return runs_; }
    std::span<const Quad> quadsOf(const QuadRun& run) const { return {quads_.data() + run.first, run.count}; }
    /// The first quads hide all that was there, so nothing needs clearing.
    bool coversStage() const { return coversStage_; }

    /// Draws the same.
    bool operator==(const SpriteBatch& other) const {
        return quads_ == other.quads_ && runs_ == other.runs_ && coversStage_ == other.coversStage_;
    }

private:
    /// Stage pixels from `left` to `right` and from `top` to `bottom`.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool isEmpty() const { return !(left < right && top < bottom); }
        /// Zero for an empty box.
        double area() const { return isEmpty() ? 0 : (1.0 * right - left) * (1.0 * bottom - top); }
        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        /// Empty where they do not overlap.
        Box overlapWith(const Box& other) const {
            return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                    std::min(bottom, other.bottom)};
        }
    };

    static Box coverOf(const Quad& quad, const Texture& texture);
    static bool isCovered(const Box& box, std::span<const Box> covers);

    void addKeptPicture(float stageWidth, float stageHeight);
    void add(const DrawItem& item, Quad quad, bool opaque);
    void trimBackdrop(float stageWidth);
    void leaveOutHidden();
    void joinRuns(float leastUnblendedArea);

    std::vector<Quad> quads_;
    std::vector<QuadRun> runs_;
    /// For each quad, where its pixels are opaque whatever lies under them; empty for most.
    std::vector<Box> covers_;
    /// Working space of `leaveOutHidden`.
    std::vector<Box> coversAbove_;
    std::vector<bool> hidden_;
    bool coversStage_ = false;
};

/// How many draw calls the window makes for the list.
int countDrawCalls(const DrawList& list, int stageWidth, int stageHeight);

} // namespace pelvorn
