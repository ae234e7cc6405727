#include "foundation/math/SysUtils.h"

#include "engine/device/Screen.h"

namespace fennick::foundation {

namespace {

float OtherWayRound(float angle) {
    return std::fmod(360 - angle, 360.0f);
}

} // namespace

float SysUtils::GetFloatValueProportionatelyTargetScreenWidth(float _curVal) {
    return _curVal * static_cast<float>(Screen::Get().Size().x) / targetWidth;
}

float SysUtils::GetFloatValueProportionatelyTargetScreenHeight(float _curVal) {
    return _curVal * static_cast<float>(Screen::Get().Size().y) / targetHeight;
}

float SysUtils::CalculateAngleBetweenTransformAndPosition(const Transform& fromTrans, const Vector3& toPos) {
    const Vector3 direction = Normalized(toPos - fromTrans.Position());
    const float angle = Angle(direction, fromTrans.Forward());
    // The margin keeps rounding from making 360 of a point straight ahead.
    const bool isOnTheLeft = glm::dot(direction, fromTrans.Right()) < -1e-5f;
    return isOnTheLeft ? OtherWayRound(angle) : angle;
}

Vector3 SysUtils::CalculateAngleAllAxisBetweenVectors(const Vector3& from, const Vector3& to) {
    const Vector3 direction = Normalized(to - from);
    // Any level axis turns up into down. A turn about Z keeps the answer good for those who read only that angle.
    const bool isStraightDown = direction.y < 0 && Normalized(glm::cross(Axis::Up, direction)) == Vector3();
    return isStraightDown ? Vector3(0, 0, 180) : ToEuler(FromToRotation(Axis::Up, direction));
}

float SysUtils::CalculateAngleBetweenVectorsZ(const Vector3& from, const Vector3& to) {
    return CalculateAngleAllAxisBetweenVectors(from, to).z;
}

float SysUtils::Angle360(const Vector2& p1, const Vector2& p2, const Vector2& o) {
    const float angle = SignedAngle(Vector3(Normalized(p1 - o), 0), Vector3(Normalized(p2 - o), 0), Axis::Forward);
    return angle < 0 ? OtherWayRound(-angle) : angle;
}

} // namespace fennick::foundation
