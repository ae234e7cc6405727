/*
 * Declares colliders that are described by a few measures in the object's own units, with defaults
 * that make them one unit wide.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace fennick::inline engine {

// Each side follows the scale of its own axis.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;

private:
    Vector3 _size = Vector3(1);
};

/// It stays round: the largest scale of the three counts.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

// The scale along `_axis` stretches the height, and the larger of the other two scales the radius.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    /// From tip to tip.
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::Y;
};

} // namespace fennick::inline engine
