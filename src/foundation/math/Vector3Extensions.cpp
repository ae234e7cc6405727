/*
 * Vector geometry for points, lines, directions and throws. The nearest-point and segment-distance
 * functions all rest on `ShareAlong`, and differ in whether its result is clamped to the segment.
 * The two functions that turn an angle into a vector share `OnGround` and differ by a quarter
 * turn. Results depend on the arguments alone, except that `RandomDirection` draws from the global
 * generator and `CalculateVelocity` reads the gravity setting.
 */
#include "foundation/math/Vector3Extensions.h"

#include "engine/core/Application.h"
#include "engine/math/Random.h"

namespace fennick::foundation {

namespace {

/// Where the foot of the perpendicular from `point` lies: 0 at the start and 1 at the end.
float ShareAlong(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    const Vector3 line = lineEnd - lineStart;
    const float sqrLength = SqrLength(line);
    // For a line from (0, 0, 0) to (10, 0, 0) and the point (4, 3, 0) this is 40 / 100 = 0.4. It
    // is not clamped, so a foot beyond the ends gives less than 0 or more than 1. A line of no
    // length gives 0 instead of dividing by zero, and callers then end up at its start.
    return sqrLength > 0 ? glm::dot(point - lineStart, line) / sqrLength : 0;
}

Vector3 OnGround(float degrees) {
    return {std::cos(Radians(degrees)), 0, std::sin(Radians(degrees))};
}

} // namespace

Vector3 Center(const Vector3& vec1, const Vector3& vec2) {
    return MidPoint(vec1, vec2);
}

Vector3 Center(std::span<const Vector3> points) {
    Vector3 sum;
    for (const Vector3& point : points) {
        sum += point;
    }
    // Dividing by a count of 0 would give NaN, so the untouched sum is returned.
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

Vector3 Abs(const Vector3& v) {
    return glm::abs(v);
}

Vector3 ProjectOntoPlane(const Vector3& v, const Vector3& planeNormal) {
    // Taking away the part that runs along the normal leaves the part that lies in the plane.
    return v - Project(v, planeNormal);
}

Vector3 Vector3Normal(const Vector3& vec1, const Vector3& vec2, const Vector3& vec3) {
    // The order of the factors sets the side: (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0, 0, -1).
    // The length is twice the triangle's area, and so 0 when the corners lie on one line.
    return glm::cross(vec3 - vec1, vec2 - vec1);
}

float DistanceX(const Vector3& curVec, const Vector3& toVec) {
    return std::abs(curVec.x - toVec.x);
}

float DistanceY(const Vector3& curVec, const Vector3& toVec) {
    return std::abs(curVec.y - toVec.y);
}

float DistanceZ(const Vector3& curVec, const Vector3& toVec) {
    return std::abs(curVec.z - toVec.z);
}

bool IsNaN(const Vector3& vec) {
    return std::isnan(vec.x * vec.y * vec.z);
}

float AngleAroundAxis(const Vector3& direction1, const Vector3& direction2, const Vector3& axis) {
    // Both directions are flattened first, so that a tilt along the axis does not add to the
    // angle.
    return SignedAngle(ProjectOntoPlane(direction1, axis), ProjectOntoPlane(direction2, axis), axis);
}

Vector3 RandomDirection(float spread, const Vector3& forward) {
    return Slerp(forward, Random::Get().OnUnitSphere(), spread);
}

Vector3 Sinerp(const Vector3& from, const Vector3& to, float value) {
    return Lerp(from, to, std::sin(value * Pi / 2));
}

Vector3 NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    // The share is used unclamped here, so the point may lie outside the two that define the line.
    return lineStart + (lineEnd - lineStart) * ShareAlong(lineStart, lineEnd, point);
}

Vector3 NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point) {
    // `Lerp` clamps the share, which holds the result between the two ends.
    return Lerp(lineStart, lineEnd, ShareAlong(lineStart, lineEnd, point));
}

SegmentDistance SqrLineDistance(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2) {
    const float share = ShareAlong(lineP1, lineP2, point);
    // The place follows the same limits as the clamp in `Lerp`. For a segment from (0, 0, 0) to
    // (10, 0, 0) and the point (12, 3, 0), the share is 1.2, which gives `End` and a squared
    // distance of 4 + 9 = 13. A segment of no length reports `Start`.
    const SegmentPlace place = share <= 0 ? SegmentPlace::Start : share >= 1 ? SegmentPlace::End : SegmentPlace::Inside;
    return {SqrDistance(point, Lerp(lineP1, lineP2, share)), place};
}

std::optional<LineIntersection> CalculateLineLineIntersection(const Vector3& line1Point1, const Vector3& line1Point2,
                                                              const Vector3& line2Point1, const Vector3& line2Point2) {
    const glm::dvec3 line1 = line1Point2 - line1Point1;
    const glm::dvec3 line2 = line2Point2 - line2Point1;
    // Perpendicular to both lines. Its squared length is the product of their squared lengths and
    // the squared sine of the angle between them.
    const glm::dvec3 across = glm::cross(line1, line2);
    const double sqrAcross = glm::dot(across, across);

    // Rounding leaves parallel lines slightly askew, and they would then meet somewhere far off.
    constexpr double LeastSqrSine = 1e-12;
    // Scaling by both lengths makes this a test of the angle alone, whatever the size of the
    // lines. With `<=`, a line of no length also stops here, before the divisions by `sqrAcross`.
    if (sqrAcross <= LeastSqrSine * glm::dot(line1, line1) * glm::dot(line2, line2)) {
        return std::nullopt;
    }

    const glm::dvec3 gap = line2Point1 - line1Point1;
    // Each share counts in lengths of its own line. For (0, 0, 0) to (1, 0, 0) and (2, -1, 0) to
    // (2, 1, 0) the shares are 2 and 0.5, and both lead to (2, 0, 0).
    const double share1 = glm::dot(glm::cross(gap, line2), across) / sqrAcross;
    const double share2 = glm::dot(glm::cross(gap, line1), across) / sqrAcross;
    return LineIntersection{line1Point1 + Vector3(line1 * share1), line2Point1 + Vector3(line2 * share2)};
}

Vector3 CalculateVelocity(const Vector3& from, const Vector3& to, float angle) {
    const Vector3 offset = to - from;
    const float distance = std::hypot(offset.x, offset.z);
    const float slope = std::tan(Radians(angle));
    // Height is traded for extra distance on the level: at 45 degrees, a target 10 away and 2 up
    // counts as 12 away. The angle must lie strictly between 0 and 90, since the slope and the
    // sine below are divisors.
    const float levelRange = distance + offset.y / slope;
    const float gravity = glm::length(Application::Get().Settings().gravity);
    // The level range formula solved for speed. A negative `levelRange` makes the root NaN, which
    // is how a target out of reach shows.
    const float speed = std::sqrt(levelRange * gravity / std::sin(2 * Radians(angle)));
    // The height is set from the level distance and the slope, not from the target, so the throw
    // leaves at `angle`.
    return Normalized(Vector3(offset.x, distance * slope, offset.z)) * speed;
}

float GetAngleFromVectorFloat(const Vector3& direction) {
    const Vector3 unit = Normalized(direction);
    const float angle = Degrees(std::atan2(unit.y, unit.x));
    // Straight down comes out of `atan2` as -90 and becomes 270. A tiny negative angle plus 360
    // can round to exactly 360, which `fmod` turns into 0.
    return angle < 0 ? std::fmod(angle + 360, 360.0f) : angle;
}

Vector3 GetVectorFromAngle(float angle) {
    // The quarter turn moves the zero angle from +X to +Z.
    return OnGround(angle + 90);
}

Vector3 GetVectorFromAngleInt(int angle) {
    return OnGround(static_cast<float>(angle));
}

} // namespace fennick::foundation
