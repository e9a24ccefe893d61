#include "platform/stage/StillBackground.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

constexpr std::size_t USUAL_MOST_SPRITES = 2048;
/// Stage areas. Copying the picture costs about one, and making it anew stalls the card, so it is kept only when it
/// saves much more.
constexpr double LEAST_KEPT_AREA = 2;
/// Stage areas. A kept picture is made anew to take in more sprites that stand still only when they add this much.
constexpr double LEAST_GAIN = 0.5;

/// The stage areas that the sprites fill.
double areaOf(std::span<const DrawItem> items, double stageWidth, double stageHeight) {
    double area = 0;
    for (const DrawItem& item : items) {
        const double halfWidth = std::abs(item.width) / 2;
        const double halfHeight = std::abs(item.height) / 2;
        const double width = std::min(stageWidth, item.x + halfWidth) - std::max(0.0, item.x - halfWidth);
        const double height = std::min(stageHeight, item.y + halfHeight) - std::max(0.0, item.y - halfHeight);
        if (width > 0 && height > 0 && item.alpha > 0) {
            area += width * height;
        }
    }
    return area / (stageWidth * stageHeight);
}

} // namespace

StillBackground::StillBackground() {
    kept_.reserve(USUAL_MOST_SPRITES);
    keptAtlases_.reserve(USUAL_MOST_SPRITES);
    previous_.reserve(USUAL_MOST_SPRITES);
}

StillBackground::Drawn StillBackground::Drawn::of(const DrawItem& item) {
    const Texture& texture = *item.texture;
    return {texture.atlas ? texture.atlas->picture.get() : nullptr,
            texture.x,
            texture.y,
            texture.width,
            texture.height,
            texture.filtering,
            item.x,
            item.y,
            item.width,
            item.height,
            item.red,
            item.green,
            item.blue,
            item.alpha};
}

void StillBackground::record(std::span<const DrawItem> items, std::vector<Drawn>& into) {
    into.clear();
    for (const DrawItem& item : items) {
        into.push_back(Drawn::of(item));
    }
}

std::size_t StillBackground::sameAtFront(std::span<const DrawItem> list, std::span<const Drawn> drawn) {
    const auto same = [](const DrawItem& item, const Drawn& then) { return Drawn::of(item) == then; };
    return static_cast<std::size_t>(std::ranges::mismatch(list, drawn, same).in1 - list.begin());
}

bool StillBackground::keptHolds(std::span<const DrawItem> list) const {
    return !kept_.empty() && std::ranges::none_of(keptAtlases_, &std::weak_ptr<const PixelBuffer>::expired) &&
           sameAtFront(list, kept_) == kept_.size();
}

void StillBackground::keep(std::span<const DrawItem> items) {
    record(items, kept_);
    keptAtlases_.clear();
    for (const DrawItem& item : items) {
        const Atlas* atlas = item.texture->atlas;
        if (atlas &&
            std::ranges::none_of(keptAtlases_, [&](const auto& kept) { return kept.lock() == atlas->picture; })) {
            keptAtlases_.emplace_back(atlas->picture);
        }
    }
}

StillBackground::Plan StillBackground::plan(std::span<const DrawItem> list, int stageWidth, int stageHeight) {
    const double width = stageWidth;
    const double height = stageHeight;
    // A sprite of an atlas that has gone may count as still; the picture is then made of the sprites as they are now.
    const std::size_t still = sameAtFront(list, previous_);
    record(list, previous_);

    std::span<const DrawItem> keeping;
    if (keptHolds(list)) {
        const std::size_t kept = kept_.size();
        if (still > kept && areaOf(list.subspan(kept, still - kept), width, height) >= LEAST_GAIN) {
            keeping = list.first(still);
        }
    } else {
        kept_.clear();
        if (areaOf(list.first(still), width, height) >= LEAST_KEPT_AREA) {
            keeping = list.first(still);
        }
    }
    if (!keeping.empty()) {
        keep(keeping);
    }

    return {keeping, list.subspan(kept_.size()), !kept_.empty()};
}

void StillBackground::forget() {
    kept_.clear();
    previous_.clear();
}

} // namespace pelvorn
