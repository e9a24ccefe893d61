/*
 * Draws what Box2D reports for debugging onto a shape, turning world units into pixels and float
 * colours into inks. Solid shapes are a translucent fill with the outline drawn over it by the
 * plain version of the same call. The target is held by reference and must outlive this object.
 */
#include "engine/core/physics/PhysicsDebugDraw.h"

#include "platform/Numbers.h"

namespace pelvorn {

namespace {

/// In world units.
constexpr float AXIS_LENGTH = 0.4F;

// Packs the channels as 0xRRGGBB: red 1, green 0, blue 0 gives 255 << 16, which is 0xFF0000.
Ink inkOf(const b2Color& color, double alpha = 1) {
    const auto byte = [](float level) -> std::uint32_t { return toInt<std::uint8_t>(level * 255.0); };
    return {byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b), alpha};
}

} // namespace

PhysicsDebugDraw::PhysicsDebugDraw(Shape& target, double drawScale) : drawScale(drawScale), target_(target) {
    // Box2D reports only the kinds flagged here, so bounding boxes and centres of mass are left
    // out.
    SetFlags(e_shapeBit | e_jointBit);
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    target_.strokePolygon(toPixels(vertices, vertexCount), lineThickness, inkOf(color));
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    target_.fillPolygon(toPixels(vertices, vertexCount), inkOf(color, fillAlpha));
    DrawPolygon(vertices, vertexCount, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    target_.strokeCircle(toPixels(center), radius * drawScale, lineThickness, inkOf(color));
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    target_.fillCircle(toPixels(center), radius * drawScale, inkOf(color, fillAlpha));
    DrawCircle(center, radius, color);
    // The radius line shows the body's rotation, which a bare circle would hide.
    DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    target_.strokeLine(toPixels(from), toPixels(to), lineThickness, inkOf(color));
}

// The local x axis is red and the y axis green, both starting at the transform's origin.
void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + AXIS_LENGTH * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + AXIS_LENGTH * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    // Box2D gives a point's size in pixels, so it is halved to a radius but not multiplied by
    // `drawScale`.
    target_.fillCircle(toPixels(point), size * 0.5, inkOf(color));
}

std::vector<Point> PhysicsDebugDraw::toPixels(const b2Vec2* vertices, int32 vertexCount) const {
    std::vector<Point> corners;
    for (const b2Vec2& vertex : std::span(vertices, vertexCount)) {
        corners.push_back(toPixels(vertex));
    }
    return corners;
}

} // namespace pelvorn
