#pragma once

#include "platform/gpu/DrawList.h"

#include <memory>
#include <span>

namespace pelvorn {

/// The sprites at the back of a frame that have not moved since the frame before, kept by the window as one picture,
/// so that later frames draw them as a single opaque copy. Most of a world's scenery stands still, and it lies
/// under all that moves.
class StillBackground {
public:
    /// What to draw this frame.
    struct Plan {
        /// Sprites to draw first and then keep as the picture; empty unless the picture is made anew.
        std::span<const DrawItem> keep;
        /// The rest of the frame. Unless the picture is unused, it begins with the stand-in.
        std::span<const DrawItem> front;
    };

    StillBackground();

    /// Allocates only when the list is longer than any before. `front` holds until the next call.
    Plan plan(std::span<const DrawItem> list, int stageWidth, int stageHeight);
    /// The picture is lost, as when the window's size changed.
    void forget();

    /// The stand-in's atlas, which has no picture: it stands for the kept one.
    const Atlas* atlas() const { return &atlas_; }

private:
    /// A sprite as it was drawn, by value: its texture may be gone since.
    struct Drawn {
        const PixelBuffer* picture;
        int x, y, width, height;
        Filtering filtering;
        float placeX, placeY, placeWidth, placeHeight;
        float red, green, blue, alpha;

        static Drawn of(const DrawItem& item);
        bool operator==(const Drawn&) const = default;
    };

    static void record(std::span<const DrawItem> items, std::vector<Drawn>& into);
    static std::size_t sameAtFront(std::span<const DrawItem> list, std::span<const Drawn> drawn);
    bool keptHolds(std::span<const DrawItem> list) const;
    void keep(std::span<const DrawItem> items);
    void standIn(int stageWidth, int stageHeight);

    Atlas atlas_;
    Texture texture_;
    /// What the picture shows, and the atlases that it was drawn from: while they live, no other atlas has their place.
    std::vector<Drawn> kept_;
    std::vector<std::weak_ptr<const PixelBuffer>> keptAtlases_;
    std::vector<Drawn> previous_;
    std::vector<DrawItem> front_;
};

} // namespace pelvorn
