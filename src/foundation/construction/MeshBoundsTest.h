#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::foundation {

/// Measures a mesh by clicking on it: the markers go to the edges of the mesh's bounds level with the point hit,
/// across it on one click and along it on the next, and their distances to the point are logged.
class MeshBoundsTest final : public Component {
public:
    static void Describe(TypeBuilder<MeshBoundsTest>& type);

    Handle<Transform> Marker1() const { return _marker1; }
    Handle<Transform> Marker2() const { return _marker2; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Measure(const SceneObject& object, const Vector3& hitPoint);

    Handle<Transform> _marker1;
    Handle<Transform> _marker2;
    int _clickCount = 0;
};

} // namespace fennick::foundation
