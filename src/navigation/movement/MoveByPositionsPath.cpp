/*
 * Each update refreshes the ground flag when a probe is due, then takes one step towards the
 * current position of the list. Once the object is within collideDistance of it, SetNextMovePoint
 * passes the list's length to AdvanceAlong in the base class, which moves the index on, wraps it
 * or ends the walk. The index and the moving flag live in PathFollower, so starting, stopping and
 * updating all act on the same state.
 */
#include "navigation/movement/MoveByPositionsPath.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/physics/Physics.h"
#include "navigation/movement/AxisStep.h"
#include "navigation/physics/PhysicsSwitcher.h"

namespace fennick::navigation {

namespace {

constexpr float GroundProbeLength = 1.5f;

} // namespace

void MoveByPositionsPath::Describe(TypeBuilder<MoveByPositionsPath>& type) {
    type.Field("checkGroundPosTrans", &MoveByPositionsPath::checkGroundPosTrans)
        .Field("physicsSwitcher", &MoveByPositionsPath::physicsSwitcher)
        .Field("moveSpeed", &MoveByPositionsPath::moveSpeed)
        .Field("isMoveX", &MoveByPositionsPath::isMoveX)
        .Field("isMoveY", &MoveByPositionsPath::isMoveY)
        .Field("isMoveZ", &MoveByPositionsPath::isMoveZ)
        .Field("isMoveFromStart", &MoveByPositionsPath::isMoveFromStart)
        .Field("isRotateToTarget", &MoveByPositionsPath::isRotateToTarget)
        .Field("isNeedCheckGround", &MoveByPositionsPath::isNeedCheckGround)
        .Field("collideDistance", &MoveByPositionsPath::collideDistance)
        .Field("movePath", &MoveByPositionsPath::movePath)
        .Field("bufferZone", &MoveByPositionsPath::bufferZone)
        .Field("curMoveIndex", &MoveByPositionsPath::curMoveIndex)
        .Field("isNeedMove", &MoveByPositionsPath::isNeedMove)
        .Field("isMoveLooped", &MoveByPositionsPath::isMoveLooped)
        .Field("isFinishAtLeastOnce", &MoveByPositionsPath::isFinishAtLeastOnce)
        .Field("checkIsOnGroundTime", &MoveByPositionsPath::checkIsOnGroundTime)
        .Field("isOnGround", &MoveByPositionsPath::isOnGround)
        .Operation("StartMove", [](MoveByPositionsPath& path) { path.StartMove(); })
        .Operation("StopMove", &MoveByPositionsPath::StopMove)
        .Operation("SetIsRotateToTarget", &MoveByPositionsPath::SetIsRotateToTarget);
}

// The timer is built here from the interval field, and CheckGround casts no ray until it exists.
// StartMove advances before the first step, so a walk of several positions begun here at index 0
// heads for the second one first.
void MoveByPositionsPath::OnFirstFrame() {
    checkIsOnGroundTimer.emplace(checkIsOnGroundTime);
    if (isMoveFromStart) {
        StartMove({}, true);
    }
}

// Paths are compared by value, so handing over an equal list again keeps the progress made. Only
// the list and the index change here: a walk under way goes on along the new path, and a stopped
// one stays stopped.
void MoveByPositionsPath::SetMovePath(const std::vector<Vector3>& _movePath) {
    if (_movePath.empty()) {
        Log::Info("No path found!");
        return;
    }
    if (_movePath != movePath) {
        movePath = _movePath;
        curMoveIndex = 0;
    }
}

Vector3 MoveByPositionsPath::GetTargetPosition() const {
    if (movePath.empty()) {
        return {};
    }
    // The index is also a data field, so it is clamped: 7 in a list of three gives the last
    // position, index 2.
    return movePath[std::clamp(curMoveIndex, 0, static_cast<int>(movePath.size()) - 1)];
}

const Vector3& MoveByPositionsPath::GetFirstPos() const {
    if (movePath.empty()) {
        throw InvalidOperationError("The path has no first position");
    }
    return movePath.front();
}

Vector3 MoveByPositionsPath::GetLastPosition() const {
    return movePath.empty() ? Vector3() : movePath.back();
}

void MoveByPositionsPath::SetNextMovePoint() {
    if (movePath.empty()) {
        Log::Info("MovePath = null");
    } else {
        AdvanceAlong(static_cast<int>(movePath.size()));
    }
}

// Between probes the flag keeps its last answer. At the default interval of 0.2 seconds that means
// about five probes a second.
void MoveByPositionsPath::CheckGround() {
    if (!isNeedCheckGround) {
        isOnGround = true;
        return;
    }
    if (!checkIsOnGroundTimer) {
        return;
    }
    checkIsOnGroundTimer->Update(Time::Get().Delta());
    if (!checkIsOnGroundTimer->IsFinish()) {
        return;
    }
    if (!floorLayers) {
        // Looked up once: a project without the layer is told so a single time, and its probes find no ground.
        try {
            floorLayers = LayerMask::Named({"Floor"});
        } catch (const ArgumentError& error) {
            Log::Error("{}", error.what());
            floorLayers = LayerMask();
        }
    }
    const Vector3 from = checkGroundPosTrans ? checkGroundPosTrans->Position() : GetTransform().Position();
    isOnGround = Physics::Get().CastRay({from, -Axis::Up}, GroundProbeLength, {.layers = *floorLayers}).has_value();
    checkIsOnGroundTimer->Reload();
}

void MoveByPositionsPath::OnUpdate() {
    // Runs before the moving test, so the flag stays current for an object that stands still.
    CheckGround();
    if (!isNeedMove) {
        return;
    }
    if (movePath.empty()) {
        StopMove();
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 target = GetTargetPosition();
    transform.SetPosition(transform.Position() + AxisStep(transform.Position(), target, {isMoveX, isMoveY, isMoveZ},
                                                          moveSpeed * Time::Get().Delta(), bufferZone));
    if (isRotateToTarget && physicsSwitcher) {
        physicsSwitcher->RotateToPosition(target);
    }
    // Measured on all three axes, also those not walked: with isMoveY off, a position is reached
    // only if its height is within collideDistance of the object's.
    if (glm::distance(transform.Position(), target) < collideDistance) {
        SetNextMovePoint();
    }
}

} // namespace fennick::navigation
