/*
 * Packs sprites into one picture and writes the XML that locates them. Each sprite becomes a cell
 * holding the part to keep; the cells are sorted once, then placed into ever larger pictures until
 * one size takes them all. Only then are pixels copied and elements written, both from the same
 * cell, so picture and description agree. Cells point into the caller's sprites, which must stay
 * in place until packing ends.
 */
#include "bake/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace pelvorn::bake {

namespace {

constexpr int PADDING = Atlas::PADDING;

/// What is kept of a sprite, and where that goes in the atlas.
struct Cell {
    const Sprite* sprite;
    Rect kept;
    int x = 0, y = 0;
    /// Within what is kept.
    Rect opaque;
};

// Rectangles that merely share an edge do not overlap, so cells can lie side by side.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// The unused part of an area, as its largest rectangles, which may overlap.
class FreeSpace {
public:
    explicit FreeSpace(Rect area) : free_{area} {}

    /// Takes the topmost place of that size, if there is one.
    std::optional<Rect> take(int width, int height) {
        std::optional<Rect> best;
        for (const Rect& rect : free_) {
            const bool fits = rect.width >= width && rect.height >= height;
            // Comparing y before x picks the topmost place, and the leftmost among equals. The
            // result sits in the free rectangle's top left corner.
            if (fits && (!best || std::tie(rect.y, rect.x) < std::tie(best->y, best->x))) {
                best = Rect{rect.x, rect.y, width, height};
            }
        }
        if (best) {
            remove(*best);
        }
        return best;
    }

private:
    // Replaces each free rectangle that the used one touches with up to four strips, at its left,
    // above, right and below, each as long as the rectangle allows. Using 6 x 6 at the corner of a
    // free 16 x 16 leaves {6, 0, 10, 16} and {0, 6, 16, 10}, which share their lower right part.
    // The list is rebuilt from empty, because add compares with what is already in it.
    void remove(const Rect& used) {
        std::vector<Rect> before;
        before.swap(free_);
        for (const Rect& rect : before) {
            if (overlaps(rect, used)) {
                add({rect.x, rect.y, used.x - rect.x, rect.height});
                add({rect.x, rect.y, rect.width, used.y - rect.y});
                add({used.right(), rect.y, rect.right() - used.right(), rect.height});
                add({rect.x, used.bottom(), rect.width, rect.bottom() - used.bottom()});
            } else {
                add(rect);
            }
        }
    }

    void add(const Rect& rect) {
        const auto holdsIt = [&](const Rect& other) { return encloses(other, rect); };
        // A strip has no size, or a negative one, where the used area reaches or passes the
        // rectangle's edge. Dropping those, and rectangles inside others, keeps the list to the
        // largest ones.
        if (rect.width > 0 && rect.height > 0 && std::ranges::none_of(free_, holdsIt)) {
            std::erase_if(free_, [&](const Rect& other) { return encloses(rect, other); });
            free_.push_back(rect);
        }
    }

    std::vector<Rect> free_;
};

Rect keptPart(const Sprite& sprite) {
    if (!sprite.trim) {
        return {0, 0, sprite.image.width(), sprite.image.height()};
    }
    const Rect visible = sprite.image.visibleBounds();
    // A wholly transparent sprite keeps one pixel, so that its name still gets an element.
    return visible.width > 0 ? visible : Rect{0, 0, 1, 1};
}

bool place(std::vector<Cell>& cells, int width, int height) {
    // Padding may hang over the picture's edge, where sampling clamps anyway.
    FreeSpace space({0, 0, width + 2 * PADDING, height + 2 * PADDING});
    for (Cell& cell : cells) {
        const auto spot = space.take(cell.kept.width + 2 * PADDING, cell.kept.height + 2 * PADDING);
        if (!spot) {
            return false;
        }
        // The padded space starts PADDING before the picture, which cancels the padding before the
        // sprite, so the spot needs no shift. A sprite 10 wide at 0 takes 14, and the next starts
        // at 14, leaving 10 to 13 for two pixels of padding from each.
        cell.x = spot->x;
        cell.y = spot->y;
    }
    return true;
}

/// Every allowed size, from the smallest area up, and the squarest first.
std::vector<Rect> pictureSizes() {
    std::vector<Rect> sizes;
    for (int height = 1; height <= Atlas::MAX_SIDE; height *= 2) {
        for (int width = 1; width <= Atlas::MAX_SIDE; width *= 2) {
            sizes.push_back({0, 0, width, height});
        }
    }
    // For an area of 4096, 64 x 64 has the sum 128 and comes before 128 x 32 with 160. The stable
    // sort then keeps the loop's order, so 128 x 32 comes before 32 x 128.
    std::ranges::stable_sort(sizes, {},
                             [](Rect size) { return std::pair(size.width * size.height, size.width + size.height); });
    return sizes;
}

void drawExtruded(const Cell& cell, Image& picture) {
    Image image = cell.sprite->image.cropped(cell.kept);
    image.bleed();
    for (int y = -PADDING; y < image.height() + PADDING; ++y) {
        for (int x = -PADDING; x < image.width() + PADDING; ++x) {
            // Clamping repeats the edge: in an image 10 wide, -2 and -1 read column 0, while 10
            // and 11 read column 9. For a cell at the picture's edge, put gets coordinates outside
            // the picture.
            const Pixel nearest = image.get(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
            picture.put(cell.x + x, cell.y + y, nearest);
        }
    }
}

std::string describe(const Cell& cell) {
    const Image& frame = cell.sprite->image;
    std::string element = fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")",
                                      cell.sprite->name, cell.x, cell.y, cell.kept.width, cell.kept.height);
    // The frame offset is negative because it leads from the kept part back to the full image. If
    // a 32 x 32 sprite keeps 20 x 24 from (5, 3), frameX is -5, frameY is -3 and the frame is 32 x
    // 32.
    if (cell.kept != Rect{0, 0, frame.width(), frame.height()}) {
        element += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", -cell.kept.x,
                               -cell.kept.y, frame.width(), frame.height());
    }
    // What lies under these pixels need not be drawn.
    if (cell.opaque.width > 0) {
        element += fmt::format(R"( opaqueX="{}" opaqueY="{}" opaqueWidth="{}" opaqueHeight="{}")", cell.opaque.x,
                               cell.opaque.y, cell.opaque.width, cell.opaque.height);
    }
    return element + "/>\n";
}

Atlas assemble(const std::vector<Cell>& cells, Rect size) {
    Atlas atlas{Image(size.width, size.height), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas>\n"};
    for (const Cell& cell : cells) {
        drawExtruded(cell, atlas.picture);
        atlas.description += describe(cell);
    }
    atlas.description += "</TextureAtlas>\n";
    return atlas;
}

} // namespace

Atlas packAtlas(const std::vector<Sprite>& sprites) {
    std::vector<Cell> cells;
    cells.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        const Rect kept = keptPart(sprite);
        cells.push_back({.sprite = &sprite, .kept = kept, .opaque = sprite.image.cropped(kept).largestOpaqueRect()});
    }
    // Long sprites go first, while large free areas remain. Equal ones keep the caller's order, so
    // the same input gives the same layout.
    std::ranges::stable_sort(cells, std::greater{},
                             [](const Cell& cell) { return std::max(cell.kept.width, cell.kept.height); });
    for (const Rect& size : pictureSizes()) {
        // A failed try leaves some cells with new positions, but the next one starts with fresh
        // space and sets them again. Without sprites, the first size, 1 x 1, succeeds at once.
        if (place(cells, size.width, size.height)) {
            return assemble(cells, size);
        }
    }
    throw std::runtime_error(fmt::format("the sprites do not fit an atlas of {0} x {0}", Atlas::MAX_SIDE));
}

} // namespace pelvorn::bake
