/*
 * Moves an object along a path of corners over the navigation mesh. Each advance first takes in
 * any move made from outside, then chooses a speed, walks, places the object and either ends the
 * path or turns towards the heading. The walked position is on the ground, and the object stands
 * above it by the elevation. Distances along the path are measured flat, while height comes from
 * the mesh.
 */
#include "engine/navmesh/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navmesh/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

constexpr float CloseEnough = 1e-3f;

/// Corners follow the ground's outline only; between them it may rise and fall.
Vector3 Flat(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
    type.Field("kind", &NavAgent::_kind)
        .Field("speed", &NavAgent::_speed)
        .Field("acceleration", &NavAgent::_acceleration)
        .Field("turnSpeed", &NavAgent::_turnSpeed)
        .Field("stoppingDistance", &NavAgent::_stoppingDistance)
        .Field("elevation", &NavAgent::_elevation)
        .Field("onlyPlans", &NavAgent::_onlyPlans)
        .Operation("SetDestination", &NavAgent::SetDestination)
        .Operation("SetStopped", &NavAgent::SetStopped)
        .AfterRead([](const NavAgent& agent) {
            // The upper test refuses infinity, and a NaN fails both.
            for (const float value : {agent._speed, agent._acceleration, agent._turnSpeed, agent._stoppingDistance}) {
                Expect(value >= 0 && value < Infinity, "speeds, an acceleration and a stoppingDistance of 0 or more");
            }
        });
}

bool NavAgent::IsOnMesh() const {
    return Navigation::Get().Nearest(Feet(), _kind).has_value();
}

bool NavAgent::FindPath(const Vector3& to, NavPath& path) const {
    return Navigation::Get().FindPath(Feet(), to, path, _kind);
}

void NavAgent::SetPath(const NavPath& path) {
    _path = path;
    BeginPath();
}

bool NavAgent::SetDestination(const Vector3& destination) {
    const bool isFound = FindPath(destination, _path);
    // Runs whether or not a path was found, so the corner index never carries over from the old
    // path.
    BeginPath();
    return isFound;
}

void NavAgent::ClearPath() {
    _path.corners.clear();
    _currentSpeed = 0;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vector3 from = _position;
    for (std::size_t corner = _nextCorner; corner < _path.corners.size(); ++corner) {
        // The exchange hands back the previous point and steps on to this corner. From (0, 0, 0)
        // by (3, 0, 0) to (3, 5, 4) is 3 + 4 = 7, as height is left out.
        distance += glm::length(Flat(_path.corners[corner] - std::exchange(from, _path.corners[corner])));
    }
    return distance;
}

void NavAgent::OnEnable() {
    Navigation::Get().Add(*this);
}

void NavAgent::Advance() {
    // A transform that is not where MoveObject left it was moved by something else, and the agent
    // must find its place on the mesh again before it walks.
    if (_onlyPlans || (_leftAt != GetTransform().Position() && !Place())) {
        return;
    }
    const float seconds = Time::Get().Delta();
    if (!HasPath()) {
        _currentSpeed = 0;
        return;
    }
    ChooseSpeed(seconds);
    // Never walks past the stopping distance. Already within it, the distance is negative and Walk
    // takes no step.
    Walk(std::min(_currentSpeed * seconds, RemainingDistance() - _stoppingDistance));
    MoveObject();
    if (RemainingDistance() <= _stoppingDistance + CloseEnough) {
        ClearPath();
    } else if (_currentSpeed > 0 && _turnSpeed > 0) {
        Transform& transform = GetTransform();
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(_heading), _turnSpeed * seconds));
    }
}

bool NavAgent::Place() {
    const auto place = Navigation::Get().Nearest(Feet(), _kind);
    if (!place) {
        ClearPath();
        return false;
    }
    // The path still serves if it was set after the move.
    if (HasPath() && glm::length(Flat(*place - _position)) > CloseEnough) {
        // The corner is copied first, because the search writes into the path that holds it.
        SetDestination(Vector3(_path.corners.back()));
    }
    _position = *place;
    MoveObject();
    return true;
}

void NavAgent::BeginPath() {
    // Corner 0 is where the path starts, so the first one to walk to is 1.
    _nextCorner = 1;
    if (!_path.corners.empty()) {
        _position = _path.corners.front();
    }
}

void NavAgent::ChooseSpeed(float seconds) {
    const float room = std::max(RemainingDistance() - _stoppingDistance, 0.0f);
    _currentSpeed = MoveTowards(_currentSpeed, _isStopped ? 0 : _speed, _acceleration * seconds);
    // The highest speed that can still brake to 0 within the room left: an acceleration of 8 and
    // room of 1 allow 4.
    _currentSpeed = std::min(_currentSpeed, std::sqrt(2 * _acceleration * room));
}

void NavAgent::Walk(float distance) {
    while (HasPath() && distance > 0) {
        const Vector3 way = _path.corners[_nextCorner] - _position;
        const float length = glm::length(Flat(way));
        // A corner this near gives no reliable direction, so the last heading stays.
        if (length > CloseEnough) {
            _heading = Flat(way) / length;
        }
        // A step of 5 with the corner 3 away lands on the corner and spends the other 2 on the
        // next stretch. A length of 0 takes this branch too, so it never divides.
        _position = length > distance ? _position + way * (distance / length) : _path.corners[_nextCorner++];
        distance -= length;
    }
    // The straight line between corners can leave the ground, so the height is taken from the
    // mesh, or kept where none is found.
    _position.y = Navigation::Get().Nearest(_position, _kind).value_or(_position).y;
}

void NavAgent::MoveObject() {
    GetTransform().SetPosition(_position + Axis::Up * _elevation);
    // Read back from the transform, because Advance compares exactly and a rounding difference
    // would pass for an outside move.
    _leftAt = GetTransform().Position();
}

Vector3 NavAgent::Feet() const {
    // Undoes the lift that MoveObject adds, so searches start from the ground.
    return GetTransform().Position() - Axis::Up * _elevation;
}

} // namespace fennick::inline engine
