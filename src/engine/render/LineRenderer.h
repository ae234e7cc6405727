#pragma once

#include "engine/render/Renderer.h"

namespace fennick::inline engine {

/// A strip through a list of points that always faces the camera. Without a material it is unlit and translucent.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    /// Local to the object, unless it `IsInWorldSpace`.
    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::span<const Vector3> points) { _points.assign(points.begin(), points.end()); }

    /// Throws an `ArgumentError` if there is no such point.
    void SetPoint(int index, const Vector3& point);

    bool IsInWorldSpace() const { return _isInWorldSpace; }

    Bounds WorldBounds() const override;

private:
    const Material& PlainMaterial() const override { return Material::PlainBlended(); }
    void Draw(DrawListBuilder& builder) const override;
    Vector3 WorldPoint(std::size_t index) const;

    std::vector<Vector3> _points = {{}, Axis::Forward};
    bool _isInWorldSpace = false;
    /// In world units, whatever the object's scale.
    float _width = 0.1f;
};

} // namespace fennick::inline engine
