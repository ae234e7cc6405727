#pragma once

#include "foundation/objects/IterationFilter.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Keeps its object facing the nearest living member of the other side.
class LookAtNearestEnemy final : public Component {
public:
    static void Describe(TypeBuilder<LookAtNearestEnemy>& type);

    /// Towards the target it last found.
    const Vector3& Direction() const { return _dir; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDebugDrawSelected(DebugDraw& draw) override;

    Handle<Damageable> _damagable;
    foundation::IterationFilter<Damageable> _iterationFilter;
    Vector3 _dir{};
};

} // namespace fennick::sandbox
