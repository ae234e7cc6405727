/*
 * Surrounds each child that has a mesh with solid walls. On the first frame it takes half the
 * mesh's size, places eight cube holders at the four corners in the x-z plane, two to a side, and
 * stretches each from its corner to the middle of the side. Height is set last, and the renderers
 * are switched off unless they are wanted. The holders' name prefixes and their "Cube" child link
 * these steps.
 */
#include "foundation/construction/InnerPlanesAroundCollidersGenerator.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace fennick::foundation {

namespace {

/// Multiplies the chosen components of the local scale by `value` over the size of the cube's mesh on that axis.
void SetObjScaleByMeshSizeInPixels(SceneObject& holder, const Vector3& meshSize, float value, const glm::bvec3& axes) {
    Transform& transform = holder.GetTransform();
    Vector3 scale = transform.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A flat axis has size 0, and skipping it avoids a division by zero. Otherwise a mesh 2
        // wide with a value of 5 has its scale multiplied by 2.5.
        if (axes[axis] && meshSize[axis] > 0) {
            scale[axis] *= value / meshSize[axis];
        }
    }
    transform.SetLocalScale(scale);
}

// Depends on the child name that CubeAddit::CreateCubeWithPivotPos gives.
Handle<MeshRenderer> CubeOf(const SceneObject& holder) {
    const Handle<SceneObject> cube = holder.FindChild("Cube");
    return cube ? cube->Find<MeshRenderer>() : nullptr;
}

} // namespace

void InnerPlanesAroundCollidersGenerator::Describe(TypeBuilder<InnerPlanesAroundCollidersGenerator>& type) {
    type.Namespace("Corvane.Modules.Utils.Colliders")
        .Field("_height", &InnerPlanesAroundCollidersGenerator::_height)
        .Field("_scaleCoeff", &InnerPlanesAroundCollidersGenerator::_scaleCoeff)
        .Field("isNeedShowGeneratedMesh", &InnerPlanesAroundCollidersGenerator::_isNeedShowGeneratedMesh)
        .Field("floorLayerMask", &InnerPlanesAroundCollidersGenerator::_floorLayerMask);
}

void InnerPlanesAroundCollidersGenerator::OnFirstFrame() {
    // The walls are added below each child, not to the list being walked.
    for (const Handle<SceneObject>& child : Owner().Children()) {
        const Handle<MeshRenderer> renderer = child->Find<MeshRenderer>();
        if (renderer && renderer->GetMesh()) {
            WallIn(*child);
        }
    }
}

void InnerPlanesAroundCollidersGenerator::WallIn(SceneObject& meshObject) {
    // These bounds are in the mesh's own space; CreateColliderObj takes the corners through the
    // object's transform.
    const Vector3 extents = meshObject.Require<MeshRenderer>().GetMesh()->GetBounds().Size() * 0.5f;
    const float ex = extents.x, ez = extents.z;
    using enum CubePivotPoint;
    // The pivots decide which way a wall grows. LeftUp starts at the -z end of the left side: BACK
    // makes it stretch towards +z, RIGHT puts its body outside the mesh, and DOWN makes it rise
    // from local y 0.
    SceneObject& leftUp = CreateColliderObj(meshObject, "LeftUp", {BACK, DOWN, RIGHT}, {-ex, 0, -ez});
    SceneObject& leftDown = CreateColliderObj(meshObject, "LeftDown", {FORWARD, DOWN, RIGHT}, {-ex, 0, ez});
    SceneObject& upLeft = CreateColliderObj(meshObject, "UpLeft", {BACK, LEFT, DOWN}, {-ex, 0, ez});
    SceneObject& upRight = CreateColliderObj(meshObject, "UpRight", {BACK, RIGHT, DOWN}, {ex, 0, ez});
    SceneObject& rightUp = CreateColliderObj(meshObject, "RightUp", {BACK, DOWN, LEFT}, {ex, 0, -ez});
    SceneObject& rightDown = CreateColliderObj(meshObject, "RightDown", {FORWARD, DOWN, LEFT}, {ex, 0, ez});
    SceneObject& downLeft = CreateColliderObj(meshObject, "DownLeft", {FORWARD, LEFT, DOWN}, {-ex, 0, -ez});
    SceneObject& downRight = CreateColliderObj(meshObject, "DownRight", {FORWARD, RIGHT, DOWN}, {ex, 0, -ez});

    // Half a side, measured in the world between its two corners: z of -5 and 5 gives 5, so the
    // two walls meet in the middle.
    const float hz = std::abs(leftUp.GetTransform().Position().z - leftDown.GetTransform().Position().z) / 2;
    const float hx = std::abs(upLeft.GetTransform().Position().x - upRight.GetTransform().Position().x) / 2;
    const std::vector<Handle<SceneObject>> walls = {leftUp,  leftDown,  upLeft,   upRight,
                                                    rightUp, rightDown, downLeft, downRight};
    for (const Handle<SceneObject>& wall : walls) {
        // The first word of the prefix names the side: LeftUp runs along z, UpLeft along x.
        const bool alongZ = wall->Name().starts_with("Left") || wall->Name().starts_with("Right");
        const Vector3 cubeSize = CubeOf(*wall)->GetMesh()->GetBounds().Size();
        SetObjScaleByMeshSizeInPixels(*wall, cubeSize, alongZ ? hz : hx, {!alongZ, false, alongZ});
    }
    // Only the walls made here: other children of the mesh object keep their scale and looks.
    for (const Handle<SceneObject>& wall : walls) {
        Transform& transform = wall->GetTransform();
        // The height is set, not multiplied, and so counts in the mesh object's scale: 3 under a
        // parent scaled by 2 makes 6.
        transform.SetLocalScale({transform.LocalScale().x, _height, transform.LocalScale().z});
        if (!_isNeedShowGeneratedMesh) {
            // Only the renderer goes off; the cube's BoxCollider still makes the wall solid.
            CubeOf(*wall)->SetEnabled(false);
        }
    }
}

SceneObject& InnerPlanesAroundCollidersGenerator::CreateColliderObj(SceneObject& meshObject, std::string_view prefix,
                                                                    std::initializer_list<CubePivotPoint> _pivots,
                                                                    const Vector3& localCorner) {
    SceneObject& holder = CubeAddit::CreateCubeWithPivotPos(CubeAddit::CreateMultiPivotsByList(_pivots));
    holder.SetName(std::string(prefix) + "GenCollider");
    // Keeping the world pose gives the holder a local scale that cancels the parent's, which is
    // why the stretching multiplies that scale instead of replacing it.
    holder.SetParent(meshObject, KeepPose::World);
    holder.GetTransform().SetPosition(meshObject.GetTransform().ToWorld(localCorner));
    _colliderObjectsInside.emplace_back(holder);
    return holder;
}

} // namespace fennick::foundation
