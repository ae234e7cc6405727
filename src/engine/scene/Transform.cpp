/*
 * Keeps each local pose as the source and works out the world pose from it on demand. Setters
 * given world values convert them through the parent and end in the local setters, which call
 * MarkMoved to make this transform and those below it stale. Reading a stale world pose
 * recalculates it, refreshing stale ancestors on the way.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

// Dividing (6, 5, 4) by (2, 0, 4) gives (3, 0, 1).
Vector3 DivideOrZero(const Vector3& value, const Vector3& by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

/// How much a parent's matrix stretches each axis of a child with these rotations.
Vector3 Stretch(const Matrix4& parent, const Quaternion& localRotation, const Quaternion& rotation) {
    // The parent's matrix is applied to the child's axes, and each result is measured along that
    // axis's world direction. Under an unrotated parent scaled by (2, 1, 1), a child turned 90
    // degrees about Z gets (1, 2, 1).
    const glm::mat3 stretched = glm::mat3(parent) * glm::mat3_cast(localRotation);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {glm::dot(stretched[0], axes[0]), glm::dot(stretched[1], axes[1]), glm::dot(stretched[2], axes[2])};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Operation("SetLocalPosition", &Transform::SetLocalPosition)
        .Operation("SetLocalRotation", &Transform::SetLocalRotation)
        .Operation("SetLocalScale", &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (std::exchange(_localPosition, position) != position) {
        MarkMoved();
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (_localRotation != rotation) {
        // Unit length is needed because SetRotation and ToLocal use the conjugate as the inverse.
        _localRotation = glm::normalize(rotation);
        MarkMoved();
    }
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (std::exchange(_localScale, scale) != scale) {
        MarkMoved();
    }
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::Scale() const {
    const Quaternion rotation = Rotation();
    return Parent() ? _localScale * Stretch(Parent()->LocalToWorld(), _localRotation, rotation) : _localScale;
}

void Transform::SetScale(const Vector3& scale) {
    SetLocalScale(Parent() ? DivideOrZero(scale, Stretch(Parent()->LocalToWorld(), _localRotation, Rotation()))
                           : scale);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    if (const Vector3 direction = Normalized(point - Position()); direction != Vector3()) {
        SetRotation(LookRotation(direction, up));
    }
}

Vector3 Transform::ToLocal(const Vector3& worldPoint) const {
    // The root's pose is undone first, then each level down. No matrix is inverted, so a zero
    // scale is no obstacle.
    const Vector3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

const Transform* Transform::Parent() const {
    return Owner()._parent ? &Owner()._parent->GetTransform() : nullptr;
}

const Transform::WorldPose& Transform::Recalculate() const {
    _world = {Compose(_localPosition, _localRotation, _localScale), _localRotation};
    if (const Transform* parent = Parent()) {
        // This refreshes stale ancestors before the flag below is cleared, so no fresh transform
        // is left under a stale one.
        const WorldPose& above = parent->World();
        _world = {above.matrix * _world.matrix, above.rotation * _localRotation};
    }
    _isStale = false;
    return _world;
}

void Transform::MarkMoved() {
    // Further moves of a stale transform are not reported: two position changes with no read of
    // the world pose between them call OnMoved at most once.
    if (std::exchange(_isStale, true)) {
        return;
    }
    for (const auto& component : Owner()._components) {
        if (component->_isLive) {
            component->OnMoved();
        }
    }
    for (const auto& child : Owner()._children) {
        child->GetTransform().MarkMoved();
    }
}

} // namespace fennick::inline engine
