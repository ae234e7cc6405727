#pragma once

#include "foundation/math/Vector3Extensions.h"

namespace fennick::foundation {

/// The point of the segment that is nearest to `point`.
inline Vector2 NearestPointStrict(const Vector2& lineStart, const Vector2& lineEnd, const Vector2& point) {
    return NearestPointStrict(Vector3(lineStart, 0), Vector3(lineEnd, 0), Vector3(point, 0));
}

} // namespace fennick::foundation
