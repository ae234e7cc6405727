#pragma once

#include "engine/render/Mesh.h"

namespace fennick::inline engine {

/// The parts as one piece of geometry, with a section for each slot up to the highest used. Throws a `DataError`
/// for a colour that the palette lacks.
Geometry BakeParts(std::span<const MeshPart> parts, const Palette* palette = nullptr);

} // namespace fennick::inline engine
