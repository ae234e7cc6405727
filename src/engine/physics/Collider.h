#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

class RigidBody;

namespace detail {
struct ColliderProxy;
} // namespace detail

/// A shape that queries find and bodies run into or, as a trigger, pass through. It belongs to the nearest
/// `RigidBody` on or above its object; without one it is scenery, which nothing pushes.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    const Asset<PhysicsMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(const Asset<PhysicsMaterial>& material) { _material = material; }

    /// In the object's own space.
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);

    /// Empty for scenery.
    Handle<RigidBody> Body() const;

    /// What was hit when this was: its body's object or, for scenery, its own.
    SceneObject& MainObject() const;

    // These follow the transform, whether or not the collider is enabled.

    virtual ColliderShape Shape() const = 0;
    Pose ShapePose() const;
    Bounds WorldBounds() const;

    /// The point itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& point) const;

    void OnReparented() final { Invalidate(); }
    void OnLayerChanged() final { Invalidate(); }

protected:
    Collider();

    /// To be called when the shape changes.
    void Invalidate();

private:
    friend class RigidBody;
    friend struct detail::ColliderProxy;

    bool WakesEarly() const final { return true; }
    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() noexcept final;

    Vector3 _center;
    bool _isTrigger = false;
    Asset<PhysicsMaterial> _material;

    /// There while the collider is live.
    std::unique_ptr<detail::ColliderProxy> _proxy;
};

} // namespace fennick::inline engine
