/*
 * Draws pictures with their labels onto one sheet for viewing. Each picture that passes the name
 * filter first becomes an image of its own, with the label below. These are then laid out in rows
 * from left to right, and only when all have a place is the sheet's size known and the sheet
 * drawn.
 */
#include "bake/ContactSheet.h"

#include "bake/Vector.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace pelvorn::bake {

namespace {

constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 28;
constexpr int LABEL_BASELINE = 12;
constexpr double LABEL_SIZE = 11;
constexpr Pixel PAPER{0x24, 0x27, 0x2E, 0xFF};

Image drawLabel(const std::string& text) {
    const TextOutline outline = outlineText(text, {.font = "Noto Sans", .size = LABEL_SIZE});
    // The cast drops the fraction and the 2 makes up for it, with a pixel free on the left. An
    // outline 40.6 wide gets 42 pixels and runs from 1 to 41.6. The raw string needs its own
    // delimiter because the markup contains a bracket followed by a quote.
    return renderSvg(static_cast<int>(outline.width) + 2, LABEL_HEIGHT,
                     fmt::format(R"svg(<path transform="translate({} {})" fill="#fff" d="{}"/>)svg", 1 - outline.x,
                                 LABEL_BASELINE, outline.path));
}

Image drawEntry(const std::string& name, const Image& image, const SheetOptions& options) {
    const Image picture = image.enlarged(options.zoom);
    // The label gives the size before zooming.
    const Image label = drawLabel(fmt::format("{}\n{} x {}", name, image.width(), image.height()));
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(options.background >> shift); };
    Image entry(std::max(picture.width(), label.width()), picture.height() + label.height());
    const int left = (entry.width() - picture.width()) / 2;
    // The background covers just the picture's frame, so transparent borders show against the
    // sheet.
    entry.fill({left, 0, picture.width(), picture.height()}, {channel(16), channel(8), channel(0), 0xFF});
    entry.blend(left, 0, picture);
    entry.blend((entry.width() - label.width()) / 2, picture.height(), label);
    return entry;
}

std::vector<Image> drawEntries(const Pictures& pictures, const SheetOptions& options) {
    std::vector<Image> entries;
    const auto add = [&](const std::string& prefix, const std::vector<Sprite>& sprites) {
        for (const Sprite& sprite : sprites) {
            const std::string name = prefix + sprite.name;
            // The filter sees the name with its prefix, so with several atlases "ui_" picks all of
            // an atlas called ui. It is case-sensitive, and pictures it rejects are never drawn.
            const auto isInName = [&](const std::string& part) { return name.find(part) != std::string::npos; };
            if (options.only.empty() || std::ranges::any_of(options.only, isInName)) {
                entries.push_back(drawEntry(name, sprite.image, options));
            }
        }
    };
    for (const auto& [id, sprites] : pictures.atlases) {
        add(pictures.atlases.size() > 1 ? id + "_" : "", sprites);
    }
    add("", pictures.singles);
    add("", pictures.menu);
    add("", pictures.previews);
    return entries;
}

} // namespace

Image drawContactSheet(const Pictures& pictures, const SheetOptions& options) {
    const std::vector<Image> entries = drawEntries(pictures, options);
    if (entries.empty()) {
        throw std::runtime_error("there is no picture to show");
    }
    std::vector<Rect> places;
    Rect whole;
    int x = GAP, y = GAP;
    for (const Image& entry : entries) {
        // A row that is still empty takes its entry whatever the width, so an over-wide picture
        // gets a row and widens the sheet. At a width of 200, entries 90 wide start at 8 and 106;
        // the second ends at 196, and a third would start at 204 and wraps.
        if (x > GAP && x + entry.width() > options.width) {
            x = GAP;
            // The height so far already includes the gap below the tallest entry: from y = 8,
            // heights of 100 and 60 put the next row at 116.
            y = whole.height;
        }
        places.push_back({x, y, entry.width(), entry.height()});
        x += entry.width() + GAP;
        whole.width = std::max(whole.width, x);
        whole.height = std::max(whole.height, y + entry.height() + GAP);
    }
    Image sheet(whole.width, whole.height);
    sheet.fill(whole, PAPER);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sheet.blend(places[i].x, places[i].y, entries[i]);
    }
    return sheet;
}

} // namespace pelvorn::bake
