/*
 * Gives directions between transforms and replaces single coordinates of their positions. Each
 * setter reads the current position, swaps in the new coordinates and writes the whole vector
 * back, so the others keep their values.
 */
#include "foundation/objects/TransformExtensions.h"

namespace fennick::foundation {

Vector3 DirectionTo(const Transform& source, const Vector3& target) {
    // Target minus source points away from the source: from (1, 0, 0) to (4, 0, 0) the result is
    // (1, 0, 0).
    return Normalized(target - source.Position());
}

Vector3 DirectionTo(const Transform& source, const Transform& target) {
    return DirectionTo(source, target.Position());
}

void SetXPos(Transform& transform, float x) {
    transform.SetPosition({x, transform.Position().y, transform.Position().z});
}

void SetYPos(Transform& transform, float y) {
    transform.SetPosition({transform.Position().x, y, transform.Position().z});
}

void SetXZpos(Transform& transform, const Transform& newLp) {
    // The height stays this transform's own; x and z come from the other one, in world space.
    transform.SetPosition({newLp.Position().x, transform.Position().y, newLp.Position().z});
}

void SetXPosLocal(Transform& transform, float x) {
    SetXZPosLocal(transform, x, transform.LocalPosition().z);
}

void SetYPosLocal(Transform& transform, float y) {
    transform.SetLocalPosition({transform.LocalPosition().x, y, transform.LocalPosition().z});
}

void SetZPosLocal(Transform& transform, float z) {
    SetXZPosLocal(transform, transform.LocalPosition().x, z);
}

void SetXZPosLocal(Transform& transform, float x, float z) {
    transform.SetLocalPosition({x, transform.LocalPosition().y, z});
}

void SetXZPosLocal(Transform& transform, const Transform& newLp) {
    // Copies the local numbers unchanged, so under different parents the two can still end up at
    // different places in the world.
    SetXZPosLocal(transform, newLp.LocalPosition().x, newLp.LocalPosition().z);
}

Vector3 backward(const Transform& transform) {
    return -transform.Forward();
}

Vector3 down(const Transform& transform) {
    return -transform.Up();
}

Vector3 left(const Transform& transform) {
    return -transform.Right();
}

} // namespace fennick::foundation
