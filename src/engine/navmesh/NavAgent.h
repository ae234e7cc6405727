#pragma once

#include "engine/navmesh/AgentKind.h"
#include "engine/navmesh/NavPath.h"
#include "engine/scene/Component.h"

#include <optional>

namespace fennick::inline engine {

/// Walks its object over the navigation mesh of its kind. It keeps to the line of its path at any speed and brakes
/// to end on the last corner. Agents do not avoid one another. If something else moves the object, the agent goes on
/// from there.
class NavAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavAgent>& type);

    const Asset<AgentKind>& Kind() const { return _kind; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = std::max(acceleration, 0.0f); }

    /// Degrees a second at which it turns to face the way it goes; 0 leaves the turning to others.
    float TurnSpeed() const { return _turnSpeed; }
    void SetTurnSpeed(float turnSpeed) { _turnSpeed = std::max(turnSpeed, 0.0f); }

    /// One that only plans neither moves nor turns its object; its paths start from wherever the object is.
    bool OnlyPlans() const { return _onlyPlans; }
    void SetOnlyPlans(bool onlyPlans) { _onlyPlans = onlyPlans; }

    bool IsOnMesh() const;

    /// From where it stands; see `Navigation::FindPath`.
    bool FindPath(const Vector3& to, NavPath& path) const;

    /// Follows a path that was planned from where it stands.
    void SetPath(const NavPath& path);

    /// Plans and follows. Without a way there it returns false and has no path.
    bool SetDestination(const Vector3& destination);
    void ClearPath();
    bool HasPath() const { return _nextCorner < _path.corners.size(); }

    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// A stopped agent brakes and keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    Vector3 Velocity() const { return _heading * _currentSpeed; }

    /// Takes away its velocity at once. Unless it is stopped, it sets off again.
    void Halt() { _currentSpeed = 0; }

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override { ClearPath(); }

    void Advance();

    /// Puts it on the mesh under its object. False if there is none.
    bool Place();
    void BeginPath();
    void ChooseSpeed(float seconds);
    void Walk(float distance);
    void MoveObject();
    Vector3 Feet() const;

    Asset<AgentKind> _kind;
    float _speed = 3.5f;
    float _acceleration = 8;
    float _turnSpeed = 120;
    float _stoppingDistance = 0;
    /// How far above the mesh the object is carried.
    float _elevation = 0;
    bool _onlyPlans = false;

    NavPath _path;
    std::size_t _nextCorner = 0;
    Vector3 _position;
    Vector3 _heading;
    float _currentSpeed = 0;
    bool _isStopped = false;
    /// Where the agent last left its object.
    std::optional<Vector3> _leftAt;
};

} // namespace fennick::inline engine
