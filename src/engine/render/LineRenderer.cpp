/*
 * Draws a list of points as a strip of quads that share their edges and face the camera. Draw and
 * WorldBounds both go through WorldPoint, so culling and drawing agree on where the points are.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Transform.h"

namespace fennick::inline engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::_points)
        .Field("worldSpace", &LineRenderer::_isInWorldSpace)
        .Field("width", &LineRenderer::_width)
        .AfterRead([](LineRenderer& line) { Expect(line._width >= 0, "a width of 0 or more"); });
}

void LineRenderer::SetPoint(int index, const Vector3& point) {
    // The signed size lets a negative index compare correctly; with two points, 0 and 1 pass.
    if (index < 0 || index >= std::ssize(_points)) {
        throw ArgumentError(fmt::format("{} has no point {}", Label(), index));
    }
    _points[index] = point;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        bounds.Include(Bounds::Around(WorldPoint(i), Vector3(_width)));
    }
    return bounds;
}

void LineRenderer::Draw(DrawListBuilder& builder) const {
    const Material& material = MaterialToDraw();
    const PackedColor color = Pack(material.color * Tint());
    DrawListBuilder::Quad quad;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Neighbouring pieces share their ends, so that a bend has no gap.
        const Vector3 point = WorldPoint(i);
        // The sum of the directions into and out of the point, so the edge cuts a bend evenly: (1,
        // 0, 0) and (0, 1, 0) give (1, 1, 0). At the first and last points one difference is zero,
        // as the point stands in for its missing neighbour.
        const Vector3 along = Normalized(point - WorldPoint(i > 0 ? i - 1 : i)) +
                              Normalized(WorldPoint(std::min(i + 1, _points.size() - 1)) - point);
        const Vector3 back = -builder.SightLine(point);
        const Vector3 side = Normalized(glm::cross(along, back)) * (_width / 2);
        // The last edge becomes the start of this piece, swapped to keep the corners in order
        // round the quad. The first point only supplies an edge, so three points give two quads
        // and a single point gives none.
        quad = {{quad[3], quad[2], {point + side, back, {0.5f, 1}, color}, {point - side, back, {0.5f, 0}, color}}};
        if (i > 0) {
            builder.AddQuad(quad, material);
        }
    }
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return _isInWorldSpace ? _points[index] : GetTransform().ToWorld(_points[index]);
}

} // namespace fennick::inline engine
