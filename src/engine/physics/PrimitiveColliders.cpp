/*
 * Works out the shapes of boxes, spheres and capsules from their own measures and the scale of
 * their transform. The scale is baked into the shape without its sign, so mirroring changes
 * nothing.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size).AfterRead([](const BoxCollider& box) {
        Expect(box._size == glm::abs(box._size), "a size of 0 or more");
    });
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    Invalidate();
}

ColliderShape BoxCollider::Shape() const {
    // Half extents: a size of (2, 4, 6) at a scale of (1, -1, 2) gives (1, 2, 6).
    return BoxShape{glm::abs(_size * GetTransform().Scale()) * 0.5f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius).AfterRead([](const SphereCollider& sphere) {
        Expect(sphere._radius >= 0, "a radius of 0 or more");
    });
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

ColliderShape SphereCollider::Shape() const {
    const Vector3 scale = glm::abs(GetTransform().Scale());
    return SphereShape{_radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("axis", &CapsuleCollider::_axis)
        .AfterRead([](const CapsuleCollider& capsule) {
            Expect(capsule._radius >= 0 && capsule._height >= 0, "a radius and a height of 0 or more");
        });
}

ColliderShape CapsuleCollider::Shape() const {
    const Vector3 scale = glm::abs(GetTransform().Scale());
    const int along = static_cast<int>(_axis);
    // The larger scale across the axis counts, which keeps the capsule round. For an `along` of 1,
    // the other two are 2 and 0.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the height without the cap: a height of 2 and a radius of 0.5 leave 0.5. A capsule
    // lower than it is wide gets 0 and is a sphere.
    return CapsuleShape{radius, std::max(_height * scale[along] / 2 - radius, 0.0f), _axis};
}

} // namespace fennick::inline engine
