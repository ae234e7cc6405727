#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "foundation/routines/Timer.h"

#include <optional>

namespace fennick::presentation {

/// Plays the game's haptics: only while vibration is on, on a device that can, and at most once a cooldown. The
/// cooldown runs down while one of these is in the scene; without one nothing plays.
class VibrationManager final : public Component {
public:
    static constexpr std::string_view PrefsKey = "Vibration.enabled";

    static void Describe(TypeBuilder<VibrationManager>& type);

    /// The load-time hook: switches vibration on.
    static void Init();

    /// Stores the switch and tells `StateUpdated`.
    static void SetActive(bool state);
    static bool IsActive() { return _state->isActive; }
    static bool IsVibrationAvailable() { return _state->isVibrationAvailable; }

    /// The stored switch, 1 or 0. `Init` writes it at each start.
    static int VibrationEnabledPersistent();
    static void SetVibrationEnabledPersistent(int value);

    /// Calls within the cooldown are dropped.
    static void Vibrate(HapticKind type);

    /// Sets the cooldown and starts it anew.
    static void ChangeTime(float time);
    static void CancelAll();

    static Signal<bool>& StateUpdated() { return _state->stateUpdated; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _vibrationMinTime = 0.16f;

    /// Shared by all, for the length of a run.
    struct State {
        std::optional<foundation::Timer> delayTimer;
        bool isActive = false;
        bool isVibrationAvailable = true;
        Signal<bool> stateUpdated;
    };

    static inline Static<State> _state;
};

} // namespace fennick::presentation
