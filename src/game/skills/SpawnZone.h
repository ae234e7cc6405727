#pragma once

#include "engine/physics/Collider.h"

namespace fennick::game {

/// A marked area on the ground where a skill may be placed.
class SpawnZone final : public Component {
public:
    static void Describe(TypeBuilder<SpawnZone>& type);

    /// Lies just above the ground at the point, scaled evenly by `size`.
    void ShowZone(const Vector3& spawnPos, float size);
    void HideZone();

    /// Within the collider's bounds.
    bool InZone(const Vector3& point) const;

private:
    Handle<Collider> _collider;
};

} // namespace fennick::game
