#pragma once

#include "platform/stage/DisplayObject.h"
#include "platform/stage/PixelBuffer.h"
#include "platform/stage/Shape.h"

namespace pelvorn {

/// Blends figures and pictures into a pixel buffer, through a matrix and with an alpha.
class Painter {
public:
    Painter(PixelBuffer& target, const PixelArea& clip, const Matrix& matrix = {}, double alpha = 1,
            Sampling sampling = Sampling::Nearest)
        : target_(target), clip_(clip.clipped(target.area())), matrix_(matrix), alpha_(alpha), sampling_(sampling) {}

    const Matrix& matrix() const { return matrix_; }
    Painter through(const Matrix& matrix) const { return {target_, clip_, matrix, alpha_, sampling_}; }
    Painter smoothed() const { return {target_, clip_, matrix_, alpha_, std::max(sampling_, Sampling::Smooth)}; }

    void fillPolygon(std::span<const Point> corners, Ink ink) const;
    /// Straight-alpha rows, with their top left corner at the origin.
    void drawPixels(std::span<const Pixel> pixels, int width, int height) const;

private:
    PixelBuffer& target_;
    PixelArea clip_;
    Matrix matrix_;
    double alpha_;
    Sampling sampling_;
};

/// The upright box around the points.
Rectangle boundsOf(std::span<const Point> points);

/// Visits the object and all that shows under it, back to front, each with its whole matrix and alpha.
template <class Visitor>
void forEachShown(const DisplayObject& object, const Matrix& matrix, double alpha, const Visitor& visit) {
    visit(object, matrix, alpha);
    for (const DisplayObject* child : object.children()) {
        if (child->visible && child->alpha > 0) {
            forEachShown(*child, child->matrix().concat(matrix), alpha * std::min(child->alpha, 1.0), visit);
        }
    }
}

} // namespace pelvorn
