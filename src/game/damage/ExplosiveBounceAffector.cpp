/*
 * Pushes a piece straight away from an epicentre, or destroys it at once if it has no body to
 * push. A separate routine offers a delayed callback, which the throw does not use.
 */
#include "game/damage/ExplosiveBounceAffector.h"

#include "engine/data/References.h"
#include "engine/scene/Transform.h"

namespace fennick::game {

void ExplosiveBounceAffector::Describe(TypeBuilder<ExplosiveBounceAffector>& type) {
    type.Field("rb", &ExplosiveBounceAffector::rb)
        .Field("moveToTransform", &ExplosiveBounceAffector::moveToTransform)
        .Field("flySpeed", &ExplosiveBounceAffector::flySpeed)
        .Field("maxDistanceToThrowAway", &ExplosiveBounceAffector::maxDistanceToThrowAway)
        .Field("affectForce", &ExplosiveBounceAffector::affectForce)
        .Field("launchAutocompleteInTime", &ExplosiveBounceAffector::launchAutocompleteInTime);
}

void ExplosiveBounceAffector::ThrowWithPhysics(const Vector3& _epicenterPos) {
    if (!rb) {
        Destroy(Owner());
        return;
    }
    // Normalized, so near and far pieces get the same force; distance only decides whether the
    // caller finds them.
    const Vector3 direction = Normalized(GetTransform().Position() - _epicenterPos);
    rb->AddForce(direction * static_cast<float>(affectForce), ForceMode::Force);
}

Routine ExplosiveBounceAffector::CoroLaunchOnComplete(float _delay, Callback _onComplete) {
    // The callback is taken by value, so the routine holds its own copy across the wait. An empty
    // one is skipped.
    co_await Seconds(_delay);
    if (_onComplete) {
        _onComplete();
    }
}

} // namespace fennick::game
