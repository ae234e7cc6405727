/*
 * Gates haptics behind a switch, a device check and a cooldown, all kept in one static state.
 * Components only feed that state: creation sets up the timer and each update runs it down, while
 * the static methods read and change it from anywhere.
 */
#include "presentation/haptics/VibrationManager.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/KeyValueStore.h"
#include "engine/device/OperatingSystem.h"

namespace fennick::presentation {

namespace {
// Phone systems up to this version cannot play haptics.
constexpr int LastSdkWithoutHaptics = 8;
} // namespace

void VibrationManager::Describe(TypeBuilder<VibrationManager>& type) {
    type.Field("_vibrationMinTime", &VibrationManager::_vibrationMinTime).AfterRead([](VibrationManager& manager) {
        Expect(manager._vibrationMinTime >= 0, "a time of 0 or more");
    });
}

void VibrationManager::Init() {
    SetActive(true);
}

void VibrationManager::SetActive(bool state) {
    KeyValueStore::Get().SetInt(PrefsKey, state ? 1 : 0);
    _state->isActive = state;
    StateUpdated().Invoke(state);
}

int VibrationManager::VibrationEnabledPersistent() {
    return KeyValueStore::Get().GetInt(PrefsKey, 1);
}

// Changes the store alone: isActive stays as it is and StateUpdated is not invoked.
void VibrationManager::SetVibrationEnabledPersistent(int value) {
    KeyValueStore::Get().SetInt(PrefsKey, value);
}

void VibrationManager::Vibrate(HapticKind type) {
    State& state = *_state;
    // Reload happens only after a haptic was played, so dropped calls do not prolong the cooldown.
    // With 0.16 s, after a play at 0, a call at 0.10 is dropped and one at 0.20 plays.
    if (state.isActive && state.isVibrationAvailable && state.delayTimer && state.delayTimer->IsFinish()) {
        Haptics::Get().Play(type);
        state.delayTimer->Reload();
    }
}

void VibrationManager::ChangeTime(float time) {
    if (std::optional<foundation::Timer>& timer = _state->delayTimer) {
        timer->ChangeInitTime(time);
    }
}

void VibrationManager::CancelAll() {
    Haptics::Get().Cancel();
}

void VibrationManager::OnCreate() {
    _state->delayTimer.emplace(_vibrationMinTime);
    // Without a known level, vibration stays available.
    if (const std::optional<int> sdk = OperatingSystem::Get().SdkLevel(); sdk && *sdk <= LastSdkWithoutHaptics) {
        _state->isVibrationAvailable = false;
    }
}

void VibrationManager::OnUpdate() {
    if (_state->delayTimer) {
        _state->delayTimer->Update(Time::Get().Delta());
    }
}

} // namespace fennick::presentation
