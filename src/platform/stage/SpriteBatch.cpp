#include "platform/stage/SpriteBatch.h"

#include "platform/stage/PixelMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelvorn {

using pixel_math::toByte;

namespace {

constexpr std::size_t USUAL_MOST_QUADS = 2048;
/// Pixels. Rounding can leave the edges of adjacent tiles a hair apart; this much overlap closes the gap unseen.
constexpr float EDGE_OVERLAP = 1.0F / 1024;
/// Atlas pixels. Keeps a sample that falls exactly on a texture's edge inside the texture.
constexpr float TEXTURE_INSET = 1.0F / 256;
/// Each pass adds the picture's own brightness once more.
constexpr int MAX_BRIGHTENING_PASSES = 7;
/// Opaque sprites get a draw call of their own only when they cover this share of the stage.
constexpr float UNBLENDED_SHARE = 0.2F;
/// Texels. How far from the edge of an opaque part a sample must lie to read only that part, for each filtering, with
/// room for the card's rounding.
constexpr double NEAREST_REACH = 1.0 / 16;
constexpr double LINEAR_REACH = 0.5 + NEAREST_REACH;
/// How far a sum of areas may fall short of the area that they make up, for rounding.
constexpr double AREA_ROUNDING = 1e-5;
/// Uncovered pieces of a sprite beyond this many are not followed, and the sprite is drawn.
constexpr std::size_t MOST_UNCOVERED_PIECES = 16;

/// The atlas positions at a sprite's near and far edge.
std::pair<float, float> textureSpan(int start, int length, bool mirrored) {
    const float first = static_cast<float>(start) + TEXTURE_INSET;
    const float last = static_cast<float>(start + length) - TEXTURE_INSET;
    return mirrored ? std::pair(last, first) : std::pair(first, last);
}

Quad placeQuad(const DrawItem& item) {
    const float halfWidth = std::abs(item.width) / 2;
    const float halfHeight = std::abs(item.height) / 2;
    Quad quad{};
    quad.left = item.x - halfWidth;
    quad.top = item.y - halfHeight;
    quad.right = item.x + halfWidth + EDGE_OVERLAP;
    quad.bottom = item.y + halfHeight + EDGE_OVERLAP;
    std::tie(quad.u0, quad.u1) = textureSpan(item.texture->x, item.texture->width, item.width < 0);
    std::tie(quad.v0, quad.v1) = textureSpan(item.texture->y, item.texture->height, item.height < 0);
    return quad;
}

/// Cuts one axis of a quad, and its texture with it, to 0 .. `size`. Tells whether anything is left.
bool cutToStage(float& near, float& far, float& nearTexel, float& farTexel, float size) {
    if (!(near < size && far > 0) || !std::isfinite(far - near)) {
        return false;
    }
    const float texelsPerPixel = (farTexel - nearTexel) / (far - near);
    if (near < 0) {
        nearTexel -= near * texelsPerPixel;
        near = 0;
    }
    if (far > size) {
        farTexel -= (far - size) * texelsPerPixel;
        far = size;
    }
    return far > near;
}

float areaOf(std::span<const Quad> quads) {
    float area = 0;
    for (const Quad& quad : quads) {
        area += (quad.right - quad.left) * (quad.bottom - quad.top);
    }
    return area;
}

/// The top and bottom of what the tiles at the front of `quads` hide from side to side. They must come row by row from
/// the top, each row from the left; the first that does not ends the floor.
std::pair<float, float> tiledFloor(std::span<const Quad> quads, float stageWidth) {
    const float top = quads.empty() ? 0 : quads.front().top;
    float bottom = top;
    float rowRight = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& tile = quads[i];
        const bool fitsRow = rowRight > 0 ? tile.top == quads[i - 1].top && tile.bottom == quads[i - 1].bottom
                                          : tile.top <= bottom && tile.bottom > bottom;
        if (!fitsRow || tile.left > rowRight) {
            break;
        }
        rowRight = std::max(rowRight, tile.right);
        if (rowRight >= stageWidth) {
            bottom = tile.bottom;
            rowRight = 0;
        }
    }
    return {top, bottom};
}

/// The part of a quad between two heights within it.
Quad stripOf(Quad quad, float top, float bottom) {
    const float texelsPerPixel = (quad.v1 - quad.v0) / (quad.bottom - quad.top);
    quad.v1 -= (quad.bottom - bottom) * texelsPerPixel;
    quad.v0 += (top - quad.top) * texelsPerPixel;
    quad.top = top;
    quad.bottom = bottom;
    return quad;
}

bool readsTheSame(const QuadRun& first, const QuadRun& second) {
    return first.source == second.source && first.atlas == second.atlas && first.filtering == second.filtering;
}

/// A quad along one axis: stage pixels from `near` to `far` show the atlas from `nearTexel` to `farTexel`, within a
/// texture that begins at `start` and is `length` long, and is opaque from `opaqueStart` to `opaqueEnd` of it.
struct Axis {
    float near, far, nearTexel, farTexel;
    int start, length, opaqueStart, opaqueEnd;

    static Axis across(const Quad& quad, const Texture& texture) {
        const PixelArea& opaque = texture.opaqueArea;
        return {quad.left, quad.right, quad.u0, quad.u1, texture.x, texture.width, opaque.left, opaque.right};
    }
    static Axis down(const Quad& quad, const Texture& texture) {
        const PixelArea& opaque = texture.opaqueArea;
        return {quad.top, quad.bottom, quad.v0, quad.v1, texture.y, texture.height, opaque.top, opaque.bottom};
    }
};

/// The stretch of the axis whose pixels sample only its opaque texels, when a sample reads texels up to `reach` away.
/// Where the opaque part reaches the texture's edge it reaches the quad's, since the atlas repeats the edge around
/// each texture.
std::pair<float, float> opaqueSpan(const Axis& axis, double reach) {
    const double pixelsPerTexel =
        (static_cast<double>(axis.far) - axis.near) / (static_cast<double>(axis.farTexel) - axis.nearTexel);
    const auto place = [&](double texel) { return axis.near + (texel - axis.nearTexel) * pixelsPerTexel; };
    const bool mirrored = pixelsPerTexel < 0;
    double low = axis.near;
    double high = axis.far;
    if (axis.opaqueStart > 0) {
        (mirrored ? high : low) = place(axis.start + axis.opaqueStart + reach);
    }
    if (axis.opaqueEnd < axis.length) {
        (mirrored ? low : high) = place(axis.start + axis.opaqueEnd - reach);
    }
    return {static_cast<float>(std::max(low, 1.0 * axis.near)), static_cast<float>(std::min(high, 1.0 * axis.far))};
}

} // namespace

/// Where a quad's pixels come out the same whatever lies under them; empty for a texture without an opaque part.
SpriteBatch::Box SpriteBatch::coverOf(const Quad& quad, const Texture& texture) {
    if (texture.opaqueArea.isEmpty()) {
        return {};
    }
    const double reach = texture.filtering == Filtering::Linear ? LINEAR_REACH : NEAREST_REACH;
    const auto [left, right] = opaqueSpan(Axis::across(quad, texture), reach);
    const auto [top, bottom] = opaqueSpan(Axis::down(quad, texture), reach);
    return {left, top, right, bottom};
}

/// Whether the covers together hold all of `box`. Past `MOST_UNCOVERED_PIECES` it gives up, and says no.
bool SpriteBatch::isCovered(const Box& box, std::span<const Box> covers) {
    // Most quads lie mostly in the open, and their covers together are smaller than they are.
    double coveredArea = 0;
    for (const Box& cover : covers) {
        coveredArea += box.overlapWith(cover).area();
    }
    if (coveredArea < box.area() * (1 - AREA_ROUNDING)) {
        return false;
    }
    std::array<Box, MOST_UNCOVERED_PIECES> pieces{box};
    std::size_t count = 1;
    for (const Box& cover : covers) {
        for (std::size_t i = 0; i < count;) {
            const Box piece = pieces[i];
            if (!piece.overlaps(cover)) {
                ++i;
                continue;
            }
            pieces[i] = pieces[--count];
            const float top = std::max(piece.top, cover.top);
            const float bottom = std::min(piece.bottom, cover.bottom);
            for (const Box& rest :
                 {Box{piece.left, piece.top, piece.right, cover.top},
                  Box{piece.left, cover.bottom, piece.right, piece.bottom}, Box{piece.left, top, cover.left, bottom},
                  Box{cover.right, top, piece.right, bottom}}) {
                if (rest.isEmpty()) {
                    continue;
                }
                if (count == pieces.size()) {
                    return false;
                }
                pieces[count++] = rest;
            }
        }
        if (count == 0) {
            return true;
        }
    }
    return false;
}

SpriteBatch::SpriteBatch() {
    quads_.reserve(USUAL_MOST_QUADS);
    runs_.reserve(USUAL_MOST_QUADS);
    covers_.reserve(USUAL_MOST_QUADS);
    coversAbove_.reserve(USUAL_MOST_QUADS);
    hidden_.reserve(USUAL_MOST_QUADS);
}

void SpriteBatch::build(std::span<const DrawItem> list, int stageWidth, int stageHeight, Hidden hidden, Under under) {
    const auto width = static_cast<float>(stageWidth);
    const auto height = static_cast<float>(stageHeight);
    quads_.clear();
    runs_.clear();
    covers_.clear();
    coversStage_ = false;
    if (under == Under::KeptPicture) {
        addKeptPicture(width, height);
    }
    for (const DrawItem& item : list) {
        Quad quad = placeQuad(item);
        quad.alpha = toByte(item.alpha);
        if (quad.alpha == 0 || item.width == 0 || item.height == 0 ||
            !cutToStage(quad.left, quad.right, quad.u0, quad.u1, width) ||
            !cutToStage(quad.top, quad.bottom, quad.v0, quad.v1, height)) {
            continue;
        }
        const bool opaque = item.texture->opaque && quad.alpha == 255;
        if (opaque && quad.right - quad.left == width && quad.bottom - quad.top == height) {
            quads_.clear();
            runs_.clear();
            covers_.clear();
            coversStage_ = true;
        }
        add(item, quad, opaque);
    }
    trimBackdrop(width);
    if (hidden == Hidden::LeftOut) {
        leaveOutHidden();
    }
    joinRuns(UNBLENDED_SHARE * width * height);
}

/// The picture is an opaque copy of the window, and so it hides all that lies under it.
void SpriteBatch::addKeptPicture(float stageWidth, float stageHeight) {
    runs_.push_back({nullptr, Filtering::Nearest, false, 0, 1, QuadRun::Source::KeptPicture});
    quads_.push_back({0, 0, stageWidth, stageHeight, 0, 0, stageWidth, stageHeight, 255, 255, 255, 255});
    covers_.push_back({0, 0, stageWidth, stageHeight});
    coversStage_ = true;
}

void SpriteBatch::add(const DrawItem& item, Quad quad, bool opaque) {
    const float brightest = std::max({item.red, item.green, item.blue});
    for (int pass = 0; pass == 0 || (brightest > static_cast<float>(pass) && pass <= MAX_BRIGHTENING_PASSES); ++pass) {
        const auto share = [&](double multiplier) { return toByte(std::min(multiplier - pass, 1.0) * item.alpha); };
        quad.red = share(item.red);
        quad.green = share(item.green);
        quad.blue = share(item.blue);

        const QuadRun run{item.texture->atlas, item.texture->filtering, !opaque || pass > 0, quads_.size(), 0};
        if (runs_.empty() || !readsTheSame(runs_.back(), run) || runs_.back().blended != run.blended) {
            runs_.push_back(run);
        }
        ++runs_.back().count;
        quads_.push_back(quad);
        covers_.push_back(pass == 0 && quad.alpha == 255 ? coverOf(quad, *item.texture) : Box{});
        quad.alpha = 0;
    }
}

/// Most of a world's background lies under its ground, and filling pixels is most of what a frame costs.
void SpriteBatch::trimBackdrop(float stageWidth) {
    if (!coversStage_) {
        return;
    }
    const Quad backdrop = quads_.front();
    const auto [floorTop, floorBottom] = tiledFloor(quadsOf(runs_.front()).subspan(1), stageWidth);
    if (floorTop <= backdrop.top || floorBottom <= floorTop) {
        return;
    }
    // Nothing lies under the backdrop, so it covers nothing.
    quads_.front() = stripOf(backdrop, backdrop.top, floorTop);
    covers_.front() = {};
    if (floorBottom >= backdrop.bottom) {
        return;
    }
    quads_.insert(quads_.begin() + 1, stripOf(backdrop, floorBottom, backdrop.bottom));
    covers_.insert(covers_.begin() + 1, Box{});
    ++runs_.front().count;
    for (QuadRun& run : std::span(runs_).subspan(1)) {
        ++run.first;
    }
}

/// Filling pixels is most of what a frame costs, and most of a world lies under its ground, its lanes and its props.
/// A quad that opaque pixels above it hide wholly would only be painted over, so it is left out.
void SpriteBatch::leaveOutHidden() {
    coversAbove_.clear();
    hidden_.assign(quads_.size(), false);
    for (std::size_t i = quads_.size(); i-- > 0;) {
        const Quad& quad = quads_[i];
        hidden_[i] = isCovered({quad.left, quad.top, quad.right, quad.bottom}, coversAbove_);
        if (!hidden_[i] && !covers_[i].isEmpty()) {
            coversAbove_.push_back(covers_[i]);
        }
    }
    std::size_t quadsKept = 0;
    std::size_t runsKept = 0;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        QuadRun run = runs_[r];
        const std::size_t end = run.first + run.count;
        run.first = quadsKept;
        run.count = 0;
        for (std::size_t i = runs_[r].first; i < end; ++i) {
            if (!hidden_[i]) {
                quads_[quadsKept++] = quads_[i];
                ++run.count;
            }
        }
        if (run.count == 0) {
            continue;
        }
        QuadRun* const previous = runsKept > 0 ? &runs_[runsKept - 1] : nullptr;
        if (previous && readsTheSame(*previous, run) && previous->blended == run.blended) {
            previous->count += run.count;
        } else {
            runs_[runsKept++] = run;
        }
    }
    quads_.resize(quadsKept);
    runs_.resize(runsKept);
}

void SpriteBatch::joinRuns(float leastUnblendedArea) {
    const auto mayBlend = [&](const QuadRun& run) { return run.blended || areaOf(quadsOf(run)) < leastUnblendedArea; };
    std::size_t kept = 0;
    for (const QuadRun& run : runs_) {
        if (kept > 0 && readsTheSame(runs_[kept - 1], run) && mayBlend(runs_[kept - 1]) && mayBlend(run)) {
            runs_[kept - 1].blended = true;
            runs_[kept - 1].count += run.count;
        } else {
            runs_[kept++] = run;
        }
    }
    runs_.resize(kept);
}

int countDrawCalls(const DrawList& list, int stageWidth, int stageHeight) {
    SpriteBatch batch;
    batch.build(list, stageWidth, stageHeight);
    return static_cast<int>(batch.runs().size());
}

} // namespace pelvorn
