#pragma once

#include "sandbox/weapons/SimpleProjectileWeapon.h"

namespace fennick::sandbox {

/// Sends out a pulse that grows and shrinks where it was fired.
class CirculImpulsWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(TypeBuilder<CirculImpulsWeapon>& type);

    /// Those of the spell's `CirculImpulsData`.
    const StatBase& Stat() const override;
};

} // namespace fennick::sandbox
