/*
 * Walks the object along the children of a path transform, in child order. Each update steps
 * towards the child at curMoveIndex, turns to face it if asked, and moves the index on once the
 * object is close enough. Waypoints are looked up afresh each time, so changes to the children
 * take effect at once.
 */
#include "navigation/movement/MoveByPath.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "navigation/movement/AxisStep.h"

namespace fennick::navigation {

void MoveByPath::Describe(TypeBuilder<MoveByPath>& type) {
    type.Field("movePathTrans", &MoveByPath::movePathTrans)
        .Field("moveSpeed", &MoveByPath::moveSpeed)
        .Field("isMoveX", &MoveByPath::isMoveX)
        .Field("isMoveY", &MoveByPath::isMoveY)
        .Field("isMoveZ", &MoveByPath::isMoveZ)
        .Field("isMoveFromStart", &MoveByPath::isMoveFromStart)
        .Field("isRotateToTarget", &MoveByPath::isRotateToTarget)
        .Field("collideDistance", &MoveByPath::collideDistance)
        .Field("bufferZone", &MoveByPath::bufferZone)
        .Field("curMoveIndex", &MoveByPath::curMoveIndex)
        .Field("isNeedMove", &MoveByPath::isNeedMove)
        .Field("isMoveLooped", &MoveByPath::isMoveLooped)
        .Field("isFinishAtLeastOnce", &MoveByPath::isFinishAtLeastOnce)
        .Operation("StartMove", [](MoveByPath& path) { path.StartMove(); })
        .Operation("StopMove", &MoveByPath::StopMove);
}

void MoveByPath::OnFirstFrame() {
    if (isMoveFromStart) {
        StartMove({}, true);
    }
}

void MoveByPath::SetMovePathTransform(Transform& t) {
    // A different path starts from its first waypoint; setting the same one again keeps the
    // progress made.
    if (movePathTrans.Get() != &t) {
        curMoveIndex = 0;
    }
    movePathTrans = t;
}

int MoveByPath::WaypointCount() const {
    return movePathTrans ? movePathTrans->Owner().ChildCount() : 0;
}

Handle<Transform> MoveByPath::Waypoint(int index) const {
    // Callers rely on this check for an empty or absent path, where the last index works out as
    // -1.
    if (index < 0 || index >= WaypointCount()) {
        return {};
    }
    return movePathTrans->Owner().Child(index).GetTransform();
}

Handle<Transform> MoveByPath::GetTargetTransform() const {
    // A path that lost children since may leave the index past its end.
    return Waypoint(std::min(curMoveIndex, WaypointCount() - 1));
}

Handle<Transform> MoveByPath::GetFirstTransform() const {
    return Waypoint(0);
}

Handle<Transform> MoveByPath::GetLastTransform() const {
    return Waypoint(WaypointCount() - 1);
}

void MoveByPath::SetNextMovePoint() {
    AdvanceAlong(WaypointCount());
}

void MoveByPath::OnUpdate() {
    const Handle<Transform> target = GetTargetTransform();
    // Without a waypoint the object stays where it is, even while isNeedMove is set.
    if (!isNeedMove || !target) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 targetPosition = target->Position();
    transform.SetPosition(transform.Position() + AxisStep(transform.Position(), targetPosition,
                                                          {isMoveX, isMoveY, isMoveZ}, moveSpeed * Time::Get().Delta(),
                                                          bufferZone));
    if (isRotateToTarget) {
        Vector3 direction = targetPosition - transform.Position();
        // Flattened so that the object turns only about the vertical. A target straight above or
        // below then leaves a zero vector, which cannot be normalised, so the rotation is kept.
        direction.y = 0;
        if (direction != Vector3()) {
            transform.SetRotation(LookRotation(glm::normalize(direction)));
        }
    }
    // The distance counts all three axes, moved or not: with isMoveY off, a waypoint 2 units
    // higher is reached only if collideDistance is above 2.
    if (glm::distance(transform.Position(), targetPosition) < collideDistance) {
        SetNextMovePoint();
    }
}

} // namespace fennick::navigation
