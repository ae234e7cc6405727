#pragma once

#include "sandbox/trajectory/MathCalculation.h"
#include "sandbox/trajectory/PhysicCalculation.h"
#include "sandbox/trajectory/TrajectoryBase.h"

namespace fennick::sandbox {

/// Shows where a body thrown from here with the launch it was given would fly: ball markers along the path and a
/// marker where it first meets something.
class TrajectoryDisplay final : public TrajectoryBase {
public:
    static void Describe(TypeBuilder<TrajectoryDisplay>& type);

    TrajectoryDisplay();
    ~TrajectoryDisplay() override;

    void EnableTrajectory() override;

    /// The target plays no part: the launch is the display's own.
    void UpdateTrajectory(Vector3 targetPos) override;
    void DisableTrajectory() override;

    /// Works the path out and places the markers along it.
    void ShowTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin, const Vector3& speed,
                        const Vector3& angularVelocity);

    /// Runs the physics engine ahead, not the ballistic integration.
    bool UsePhysicMode = false;

    const std::vector<Handle<SceneObject>>& Instances() const { return _instances; }
    const Handle<SceneObject>& CollisionMarker() const { return _rigballTargetInstance; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDebugDrawSelected(DebugDraw& draw) override;

    /// A hidden copy under this object that is only ever shown: whatever bodies it has neither fall nor collide.
    SceneObject& CreateMarker(const SceneObject& original);

    Asset<SceneObject> _bulletTemplate;
    Handle<SceneObject> _target;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Asset<TrajectoryConfig> _config;
    std::vector<Handle<SceneObject>> _instances;
    Handle<SceneObject> _rigballTargetInstance;
    std::unique_ptr<PhysicCalculation> _physicCalculation;
    std::unique_ptr<MathCalculation> _math;
    Vector3 _origin;
};

} // namespace fennick::sandbox
