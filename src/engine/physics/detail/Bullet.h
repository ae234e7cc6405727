#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/Pose.h"

#include <btBulletDynamicsCommon.h>

// Only the sources of engine/physics include the headers of this folder.

namespace fennick::inline engine::detail {

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(turn.w(), turn.x(), turn.y(), turn.z())};
}

inline bool IsFinite(const Vector3& vector) {
    return std::isfinite(vector.x + vector.y + vector.z);
}

/// A shape and where it is.
struct PlacedShape {
    const btCollisionShape& shape;
    btTransform pose;
};

} // namespace fennick::inline engine::detail
