#pragma once

#include "platform/stage/DisplayObject.h"

#include <span>

namespace pelvorn {

/// What a figure is drawn with.
struct Ink {
    /// 0xRRGGBB.
    std::uint32_t color = 0;
    double alpha = 1;
};

/// Anti-aliased vector figures, drawn in the order they were added.
class Shape : public DisplayObject {
public:
    void clear();
    bool isEmpty() const { return figures_.empty(); }

    void fillRect(const Rectangle& rectangle, Ink ink);
    void fillRoundRect(const Rectangle& rectangle, double radius, Ink ink);
    void fillCircle(Point centre, double radius, Ink ink);
    void fillPolygon(std::span<const Point> corners, Ink ink);

    void strokeLine(Point from, Point to, double thickness, Ink ink);
    void strokeCircle(Point centre, double radius, double thickness, Ink ink);
    /// The outline is closed.
    void strokePolygon(std::span<const Point> corners, double thickness, Ink ink);

    Rectangle bounds() const override { return bounds_; }
    bool covers(Point point) const override;
    bool isArtwork() const override { return true; }
    void paint(const Painter& painter) const override;
    std::uint64_t revision() const override { return revision_; }

private:
    struct Figure {
        std::vector<Point> corners;
        Ink ink;
    };

    std::vector<Figure> figures_;
    Rectangle bounds_;
    std::uint64_t revision_ = 0;
};

} // namespace pelvorn
