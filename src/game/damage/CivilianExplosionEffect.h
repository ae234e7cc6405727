#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fennick::game {

class UnitAI;

/// The people flung from a building that falls: each figure is killed with a push from the building.
class CivilianExplosionEffect : public Component {
public:
    /// A figure and how hard it is thrown.
    struct ExplosionPreset {
        static void Describe(TypeBuilder<ExplosionPreset>& type);

        Handle<UnitAI> unit;
        float force = 0;
    };

    /// Sounds once as the figures are thrown.
    static constexpr const char* ScreamSound = "Scream";

    static void Describe(TypeBuilder<CivilianExplosionEffect>& type);

    void Explode(const Vector3& from);

    /// Explodes from its own position.
    void ExplodeTest();

private:
    std::vector<ExplosionPreset> _explosionPresets;
};

} // namespace fennick::game
