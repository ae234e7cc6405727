#pragma once

#include "sandbox/weapons/water/WaterProjectile.h"

namespace fennick::sandbox {

/// A cloud of steam that stays where it was fired and scalds and shoves everything new that enters it. Its first
/// touch gives it its spell's `DisposeTime` to live; untouched, it never ends itself, so its template must.
class SteamProjectile final : public WaterProjectile {
public:
    static void Describe(TypeBuilder<SteamProjectile>& type);

    /// Starts the count to its end, unless that runs already.
    void StartDispose();

    bool IsDisposing() const { return _isDisposing.IsRunning(); }

private:
    /// Covers its `CircularDistance` in its `Lifetime` without moving.
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(Damageable& damageable) override;

    Routine Dispose(float seconds);

    RoutineHandle _isDisposing;
};

} // namespace fennick::sandbox
