/*
 * Receives the shapes that Box2D reports through its drawing callbacks and converts their world
 * coordinates to pixels with `toPixels` for the display shape. That shape is held by reference, so
 * it must outlive this object.
 */
#pragma once

#include "platform/stage/Shape.h"

#include <box2d/b2_draw.h>

namespace pelvorn {

/// Draws a world's shapes and joints into a display shape.
class PhysicsDebugDraw : public b2Draw {
public:
    /// Pixels per world unit.
    double drawScale;
    double fillAlpha = 0.3;
    double lineThickness = 1;

    PhysicsDebugDraw(Shape& target, double drawScale);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

private:
    // The product is formed in double although Box2D's coordinates are floats. At a scale of 30
    // the world point (2, 1.5) becomes the pixel (60, 45).
    Point toPixels(const b2Vec2& point) const { return {point.x * drawScale, point.y * drawScale}; }
    std::vector<Point> toPixels(const b2Vec2* vertices, int32 vertexCount) const;

    Shape& target_;
};

} // namespace pelvorn
