#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/construction/CubeAddit.h"

namespace fennick::foundation {

/// Walls the mesh of each of its children in on its first frame: eight solid boxes along the edges of the mesh's
/// bounds, two to a side, each reaching from a corner to the middle of its side.
class InnerPlanesAroundCollidersGenerator final : public Component {
public:
    static void Describe(TypeBuilder<InnerPlanesAroundCollidersGenerator>& type);

    /// The holders of the walls it made, each under the mesh object it walls in.
    const std::vector<Handle<SceneObject>>& ColliderObjectsInside() const { return _colliderObjectsInside; }

private:
    void OnFirstFrame() override;

    void WallIn(SceneObject& meshObject);
    SceneObject& CreateColliderObj(SceneObject& meshObject, std::string_view prefix,
                                   std::initializer_list<CubePivotPoint> _pivots, const Vector3& localCorner);

    float _height = 5;
    float _scaleCoeff = 0.3f;
    bool _isNeedShowGeneratedMesh = false;
    LayerMask _floorLayerMask;
    std::vector<Handle<SceneObject>> _colliderObjectsInside;
};

} // namespace fennick::foundation
