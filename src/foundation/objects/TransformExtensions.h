#pragma once

#include "engine/scene/Transform.h"

namespace fennick::foundation {

/// Of length 1, or zero when the source stands on the target.
Vector3 DirectionTo(const Transform& source, const Vector3& target);
Vector3 DirectionTo(const Transform& source, const Transform& target);

// In the world.
void SetXPos(Transform& transform, float x);
void SetYPos(Transform& transform, float y);
void SetXZpos(Transform& transform, const Transform& newLp);

// Relative to the parent.
void SetXPosLocal(Transform& transform, float x);
void SetYPosLocal(Transform& transform, float y);
void SetZPosLocal(Transform& transform, float z);
void SetXZPosLocal(Transform& transform, float x, float z);
void SetXZPosLocal(Transform& transform, const Transform& newLp);

Vector3 backward(const Transform& transform);
Vector3 down(const Transform& transform);
Vector3 left(const Transform& transform);

} // namespace fennick::foundation
