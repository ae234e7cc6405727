#include "navigation/movement/Rotatable.h"

#include "engine/data/TypeBuilder.h"
#include "engine/tween/Motions.h"
#include "engine/tween/Tweens.h"

namespace fennick::navigation {

void Rotatable::Describe(TypeBuilder<Rotatable>& type) {
    type.Field("_speed", &Rotatable::_speed).Field("_direction", &Rotatable::_direction);
}

void Rotatable::OnEnable() {
    // Without a pace a lap would take for ever: there is nothing to turn, and no tween to keep.
    if (!(_speed > 0)) {
        return;
    }
    TweenLocalTurn(GetTransform(), _direction, 1 / _speed)
        .WithEase(Ease::Linear)
        .WithLoops(Tween::Endless, TweenLoop::Restart);
}

void Rotatable::OnDisable() {
    Tweens::Get().Kill(GetTransform());
}

} // namespace fennick::navigation
