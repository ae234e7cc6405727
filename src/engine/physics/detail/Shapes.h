#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/Bullet.h"

#include <memory>

namespace fennick::inline engine::detail {

/// Never null: what has no size becomes a speck.
std::shared_ptr<btCollisionShape> MakeShape(const ColliderShape& shape);

Bounds BoundsOf(const PlacedShape& placed);

} // namespace fennick::inline engine::detail
