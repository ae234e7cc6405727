/*
 * Kills the listed figures with a push from a given point and plays their death animation, with
 * one scream for the whole group. Nothing records that it has run, so each call goes through the
 * list again.
 */
#include "game/damage/CivilianExplosionEffect.h"

#include "engine/data/References.h"
#include "engine/scene/Transform.h"
#include "game/defenders/UnitAI.h"
#include "game/defenders/UnitAnimations.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::game {

void CivilianExplosionEffect::ExplosionPreset::Describe(TypeBuilder<ExplosionPreset>& type) {
    type.Field("unit", &ExplosionPreset::unit).Field("force", &ExplosionPreset::force);
}

void CivilianExplosionEffect::Describe(TypeBuilder<CivilianExplosionEffect>& type) {
    type.Field("_explosionPresets", &CivilianExplosionEffect::_explosionPresets)
        .Operation("ExplodeTest", &CivilianExplosionEffect::ExplodeTest);
}

void CivilianExplosionEffect::Explode(const Vector3& from) {
    // Checked ahead of the loop so that the scream sounds once however many figures there are, and
    // not at all when no figure is left.
    if (std::ranges::any_of(_explosionPresets, [](const ExplosionPreset& preset) { return !!preset.unit; })) {
        presentation::SoundPlayer::PlaySoundFx(ScreamSound);
    }
    for (const ExplosionPreset& preset : _explosionPresets) {
        // A figure may be unset or already gone; the others are still thrown.
        if (!preset.unit) {
            continue;
        }
        preset.unit->KillWithForce(from, preset.force, ForceMode::Impulse);
        preset.unit->GetUnitAnimations().PlayDeathAnimation();
    }
}

void CivilianExplosionEffect::ExplodeTest() {
    Explode(GetTransform().Position());
}

} // namespace fennick::game
