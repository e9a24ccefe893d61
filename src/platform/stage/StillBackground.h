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
        /// The rest of the frame.
        std::span<const DrawItem> front;
        /// The picture stands for the sprites before `front`, which are drawn over it.
        bool overPicture = false;
    };

    StillBackground();

    /// Allocates only when the list is longer than any before. The plan's spans are parts of the list.
    Plan plan(std::span<const DrawItem> list, int stageWidth, int stageHeight);
    /// The picture is lost, as when the window's size changed.
    void forget();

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

    /// What the picture shows, and the atlases that it was drawn from: while they live, no other atlas has their place.
    std::vector<Drawn> kept_;
    std::vector<std::weak_ptr<const PixelBuffer>> keptAtlases_;
    std::vector<Drawn> previous_;
};

} // namespace pelvorn
