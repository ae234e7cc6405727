/*
 * Polls the pointer each frame and, on a press, casts a ray from the main camera to find the mesh
 * under it. Measure then works in that object's local space to place two markers made once on
 * creation, and logs their distances in the world. A toggle shared by OnUpdate and Measure picks
 * the axis.
 */
#include "foundation/construction/MeshBoundsTest.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace fennick::foundation {

namespace {

/// A small ball to be seen, without a collider to get in the way of the clicks.
Transform& CreateMarker(std::string_view name) {
    SceneObject& marker = World::Get().Create(std::string(name));
    marker.Add<MeshRenderer>().SetMesh(&Mesh::Primitive(PartShape::Sphere));
    marker.GetTransform().SetLocalScale(Vector3(0.15f));
    return marker.GetTransform();
}

} // namespace

void MeshBoundsTest::Describe(TypeBuilder<MeshBoundsTest>& type) {
    type.Namespace("Corvane.Modules.Utils.Colliders");
}

void MeshBoundsTest::OnCreate() {
    _marker1 = CreateMarker("Marker1");
    _marker2 = CreateMarker("Marker2");
}

void MeshBoundsTest::OnUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!Input::Get().Pointer().wasPressed || !camera) {
        return;
    }
    if (const auto hit = Physics::Get().CastRay(camera->ScreenRay(Input::Get().PointerPosition()))) {
        Measure(hit->collider->Owner(), hit->point);
    }
    // Flips between 0 and 1 on a press even if the ray hit nothing or the object has no mesh, so a
    // miss also changes the axis of the next measurement.
    _clickCount = 1 - _clickCount;
}

void MeshBoundsTest::Measure(const SceneObject& object, const Vector3& hitPoint) {
    const Handle<MeshRenderer> renderer = object.Find<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        return;
    }
    const Transform& transform = object.GetTransform();
    const Vector3 local = transform.ToLocal(hitPoint);
    // Half the size on either side of the local origin, which fits bounds centred there. A mesh 4
    // wide hit at local x 0.5 gets markers at x -2 and 2, so at scale 1 the distances are 2.5 and
    // 1.5.
    const Vector3 extents = renderer->GetMesh()->GetBounds().Size() * 0.5f;
    const bool isAcross = _clickCount == 0;
    _marker1->SetPosition(
        transform.ToWorld(isAcross ? Vector3(-extents.x, local.y, local.z) : Vector3(local.x, local.y, -extents.z)));
    _marker2->SetPosition(
        transform.ToWorld(isAcross ? Vector3(extents.x, local.y, local.z) : Vector3(local.x, local.y, extents.z)));
    Log::Info("Distance 1: {}", glm::distance(_marker1->Position(), hitPoint));
    Log::Info("Distance 2: {}", glm::distance(_marker2->Position(), hitPoint));
}

} // namespace fennick::foundation
