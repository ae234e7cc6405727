/*
 * Steps the object towards a stored point each update until it is close enough, then idles until
 * the next start. StartMoveToPoint and ReturnBack only set the fields that the update reads, so a
 * new start simply redirects a move under way.
 */
#include "navigation/movement/MoveToPoint.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::navigation {

namespace {

constexpr float ArrivalDistance = 0.86f;

} // namespace

void MoveToPoint::Describe(TypeBuilder<MoveToPoint>& type) {
    type.Field("initPosition", &MoveToPoint::initPosition)
        .Field("movePoint", &MoveToPoint::movePoint)
        .Field("speed", &MoveToPoint::speed)
        .Field("isFinished", &MoveToPoint::isFinished)
        .Field("isNeedUseLocalCoords", &MoveToPoint::isNeedUseLocalCoords)
        .Operation("ReturnBack", &MoveToPoint::ReturnBack);
}

void MoveToPoint::OnFirstFrame() {
    initPosition = GetTransform().LocalPosition();
    if (movePoint != Vector3()) {
        isFinished = false;
    }
}

void MoveToPoint::StartMoveToPoint(const Vector3& _movePoint, float _speed, bool _useLocalCoords) {
    movePoint = _movePoint;
    speed = _speed;
    isNeedUseLocalCoords = _useLocalCoords;
    isFinished = false;
}

void MoveToPoint::ReturnBack(float _speed) {
    // The start position was recorded in local space, so the move back must use local space too.
    StartMoveToPoint(initPosition, _speed, true);
}

void MoveToPoint::OnUpdate() {
    if (isFinished) {
        return;
    }
    Transform& transform = GetTransform();
    const float step = speed * Time::Get().Delta();
    // Arrival is judged in the space the point is given in, so that a point under a moved parent is reached.
    Vector3 position;
    if (isNeedUseLocalCoords) {
        transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), movePoint, step));
        position = transform.LocalPosition();
    } else {
        transform.SetPosition(MoveTowards(transform.Position(), movePoint, step));
        position = transform.Position();
    }
    // The object stops short and is not snapped to the point: from 2 units away in steps of 0.1,
    // it ends after 12 steps with 0.8 left.
    if (glm::distance(position, movePoint) <= ArrivalDistance) {
        isFinished = true;
    }
}

} // namespace fennick::navigation
