/*
 * Implements the vibration service in two ways on top of the same device haptics: one runs the
 * motor for a number of milliseconds, the other plays a haptic kind. Neither keeps any state
 * besides its described settings, so calls are independent of each other and no order is needed.
 */
#include "presentation/haptics/VibrationServices.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void SimpleVibrationService::Describe(TypeBuilder<SimpleVibrationService>& type) {
    type.Namespace("Corvane.Modules.Vibration.Integrations.SimpleVibrations")
        .Base<IVibrationService>()
        .Field("_lightDuration", &SimpleVibrationService::_lightDuration)
        .Field("_mediumDuration", &SimpleVibrationService::_mediumDuration)
        .Field("_hardDuration", &SimpleVibrationService::_hardDuration);
}

void SimpleVibrationService::VibrateLight() {
    // The stored count is taken as milliseconds, so the default of 20 gives a 20 ms pulse.
    Haptics::Get().Vibrate(std::chrono::milliseconds(_lightDuration));
}

void SimpleVibrationService::VibrateMedium() {
    Haptics::Get().Vibrate(std::chrono::milliseconds(_mediumDuration));
}

void SimpleVibrationService::VibrateHard() {
    Haptics::Get().Vibrate(std::chrono::milliseconds(_hardDuration));
}

// The service does not track what it started, so the cancel goes to the device's haptics as a
// whole.
void SimpleVibrationService::CancelAll() {
    Haptics::Get().Cancel();
}

void HapticsVibrationService::Describe(TypeBuilder<HapticsVibrationService>& type) {
    type.Namespace("Corvane.Modules.Vibration.Integrations.Haptics")
        .Base<IVibrationService>()
        .Field("_light", &HapticsVibrationService::_light)
        .Field("_medium", &HapticsVibrationService::_medium)
        .Field("_hard", &HapticsVibrationService::_hard);
}

void HapticsVibrationService::VibrateLight() {
    // The strength lies in the chosen kind, not in a duration.
    Haptics::Get().Play(_light);
}

void HapticsVibrationService::VibrateMedium() {
    Haptics::Get().Play(_medium);
}

void HapticsVibrationService::VibrateHard() {
    Haptics::Get().Play(_hard);
}

void HapticsVibrationService::CancelAll() {
    Haptics::Get().Cancel();
}

} // namespace fennick::presentation
