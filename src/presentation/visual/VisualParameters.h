#pragma once

#include "engine/data/References.h"
#include "engine/math/Color.h"
#include "engine/render/Environment.h"

namespace fennick::presentation {

/// A look's fog. The other members matter only when it is enabled.
struct FogParameters {
    static void Describe(TypeBuilder<FogParameters>& type);

    bool Enabled = false;
    engine::Color Color;
    float StartDistance = 0;
    float EndDistance = 0;
};

/// One band of a look's sky.
struct SkyColorParameters {
    static void Describe(TypeBuilder<SkyColorParameters>& type);

    std::string Name;
    engine::Color StartColor;
    engine::Color EndColor;
    float Distance = 0;
};

/// A look's sky.
struct SkyParameters {
    static void Describe(TypeBuilder<SkyParameters>& type);

    bool Enabled = false;
    Asset<SkyMaterial> Material;
    std::vector<SkyColorParameters> Colors;
};

} // namespace fennick::presentation
