#pragma once

#include "engine/math/Rotations.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

/// An object's pose: local to its parent, and in the world. It is every object's first component. The world pose
/// is worked out when it is asked for.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return World().rotation; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    /// The scale along the object's own axes; only near the truth under a parent that skews it.
    Vector3 Scale() const;
    void SetScale(const Vector3& scale);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    /// Turns +Z to the point, unless the object stands on it.
    void LookAt(const Vector3& point, const Vector3& up = Axis::Up);

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 ToWorld(const Vector3& localPoint) const { return LocalToWorld() * Vector4(localPoint, 1); }

    /// Along an axis scaled to nothing, the answer is 0.
    Vector3 ToLocal(const Vector3& worldPoint) const;

private:
    friend class SceneObject;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
    };

    Transform() = default;

    const Transform* Parent() const;
    const WorldPose& World() const { return _isStale ? Recalculate() : _world; }
    const WorldPose& Recalculate() const;
    void MarkMoved();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3(1);

    mutable WorldPose _world;
    /// Everything below a stale transform is stale too.
    mutable bool _isStale = true;
};

} // namespace fennick::inline engine
