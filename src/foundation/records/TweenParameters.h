#pragma once

#include "engine/data/Forward.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenUpdate.h"

namespace fennick::foundation {

/// How long a tween takes.
struct TweenParameters {
    static void Describe(TypeBuilder<TweenParameters>& type);

    float Duration = 0.2f;
};

/// That, and when and how it moves.
struct ExtendedTweenParameters : TweenParameters {
    static void Describe(TypeBuilder<ExtendedTweenParameters>& type);

    TweenUpdate Update = TweenUpdate::Normal;
    engine::Ease Ease = engine::Ease::Linear;
};

} // namespace fennick::foundation
