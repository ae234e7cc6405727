#pragma once

#include "engine/render/Mesh.h"

namespace fennick::inline engine {

/// The part's shape at its size, bevelled and tapered: white, centred on the origin and not turned.
Geometry BuildShape(const MeshPart& part);

} // namespace fennick::inline engine
