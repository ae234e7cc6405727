#pragma once

#include "presentation/visual/VisualParameters.h"

namespace fennick::session {

/// The sky and fog that a game is seen under, kept together for data that sets both.
struct GameViewParameters {
    static void Describe(TypeBuilder<GameViewParameters>& type);

    presentation::SkyParameters Sky;
    presentation::FogParameters Fog;
};

} // namespace fennick::session
