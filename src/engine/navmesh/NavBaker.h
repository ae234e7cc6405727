#pragma once

#include <vector>

namespace fennick::inline engine {

class AgentKind;
struct NavGeometry;

/// The tile that a `NavMesh` searches; empty where nothing can be walked on. Throws if the bake fails.
std::vector<unsigned char> BakeNavTile(const NavGeometry& geometry, const AgentKind& kind);

} // namespace fennick::inline engine
