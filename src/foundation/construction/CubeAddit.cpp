/*
 * Builds a cube that scales about a chosen face, edge or corner. Half-unit offsets for the faces
 * are summed into a pivot, and the cube is then hung under a holder that stands at that pivot.
 */
#include "foundation/construction/CubeAddit.h"

#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace fennick::foundation {

Vector3 CubeAddit::CreatePivot(CubePivotPoint pivot) {
    switch (pivot) {
    case CubePivotPoint::LEFT:
        return {-0.5f, 0, 0};
    case CubePivotPoint::RIGHT:
        return {0.5f, 0, 0};
    case CubePivotPoint::UP:
        return {0, 0.5f, 0};
    case CubePivotPoint::DOWN:
        return {0, -0.5f, 0};
    case CubePivotPoint::FORWARD:
        return {0, 0, 0.5f};
    case CubePivotPoint::BACK:
        return {0, 0, -0.5f};
    default:
        return {};
    }
}

// {BACK, DOWN, RIGHT} gives (0.5, -0.5, -0.5). Opposite faces cancel out, and a repeated face
// counts twice.
Vector3 CubeAddit::CreateMultiPivotsByList(std::span<const CubePivotPoint> pivots) {
    Vector3 sum;
    for (const CubePivotPoint pivot : pivots) {
        sum += CreatePivot(pivot);
    }
    return sum;
}

SceneObject& CubeAddit::CreateCubeWithPivotPos(const Vector3& pivotPos) {
    SceneObject& cube = World::Get().Create("Cube");
    cube.Add<MeshRenderer>().SetMesh(&Mesh::Primitive(PartShape::Box));
    cube.Add<BoxCollider>();
    SceneObject& holder = World::Get().Create("CubeHolder");
    holder.GetTransform().SetPosition(pivotPos);
    // The holder must be in place before this, as the cube keeps its world pose. With pivot (-0.5,
    // 0, 0) the cube's local x becomes 0.5, and scaling the holder's x by 3 makes it span -0.5 to
    // 2.5.
    cube.SetParent(holder, KeepPose::World);
    return holder;
}

} // namespace fennick::foundation
