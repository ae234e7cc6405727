#pragma once

#include "engine/math/Vectors.h"

#include <optional>
#include <span>

namespace fennick::foundation {

template <glm::length_t Size>
float SqrDistance(const VectorOf<Size>& first, const VectorOf<Size>& second) {
    return SqrLength(first - second);
}

template <glm::length_t Size>
VectorOf<Size> MidPoint(const VectorOf<Size>& first, const VectorOf<Size>& second) {
    return (first + second) * 0.5f;
}

Vector3 Center(const Vector3& vec1, const Vector3& vec2);

/// The mean; zero for no points.
Vector3 Center(std::span<const Vector3> points);

Vector3 Abs(const Vector3& v);
Vector3 ProjectOntoPlane(const Vector3& v, const Vector3& planeNormal);

/// Not normalised. It points away from whoever sees the corners run clockwise.
Vector3 Vector3Normal(const Vector3& vec1, const Vector3& vec2, const Vector3& vec3);

float DistanceX(const Vector3& curVec, const Vector3& toVec);
float DistanceY(const Vector3& curVec, const Vector3& toVec);
float DistanceZ(const Vector3& curVec, const Vector3& toVec);

bool IsNaN(const Vector3& vec);

/// The signed angle between two directions as seen along `axis`.
float AngleAroundAxis(const Vector3& direction1, const Vector3& direction2, const Vector3& axis);

/// `forward` at a spread of 0, and any direction at all at 1.
Vector3 RandomDirection(float spread, const Vector3& forward);

Vector3 Sinerp(const Vector3& from, const Vector3& to, float value);

/// The nearest point of the endless line through two points.
Vector3 NearestPoint(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);

/// The nearest point of the segment between them.
Vector3 NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd, const Vector3& point);

enum class SegmentPlace { Start = 1, End = 2, Inside = 4 };

struct SegmentDistance {
    float sqrDistance = 0;
    SegmentPlace closestPoint = SegmentPlace::Start;
};

SegmentDistance SqrLineDistance(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2);

/// Where two lines come closest: a point on each, which are one and the same if they cross.
struct LineIntersection {
    Vector3 resultSegmentPoint1;
    Vector3 resultSegmentPoint2;
};

/// The lines are endless. None when they are parallel, or when a line's two points are the same.
std::optional<LineIntersection> CalculateLineLineIntersection(const Vector3& line1Point1, const Vector3& line1Point2,
                                                              const Vector3& line2Point1, const Vector3& line2Point2);

/// The velocity that throws a body from one point to another at an elevation of `angle`, under the world's gravity.
/// It is exact on the level and falls a little short otherwise. A target out of reach gives NaN: ask `IsNaN`.
Vector3 CalculateVelocity(const Vector3& from, const Vector3& to, float angle);

/// From +X towards +Y, 0 up to 360. The two after it work in the ground plane instead, so neither is its inverse.
float GetAngleFromVectorFloat(const Vector3& direction);

/// +Z at 0, and -X at 90.
Vector3 GetVectorFromAngle(float angle);

/// +X at 0, and +Z at 90.
Vector3 GetVectorFromAngleInt(int angle);

} // namespace fennick::foundation
