#pragma once

#include "engine/device/Haptics.h"
#include "presentation/haptics/VibrationConfig.h"

#include <cstdint>

namespace fennick::presentation {

/// Runs the motor for a fixed time at each strength.
class SimpleVibrationService final : public IVibrationService {
public:
    static void Describe(TypeBuilder<SimpleVibrationService>& type);

    void VibrateLight() override;
    void VibrateMedium() override;
    void VibrateHard() override;
    void CancelAll() override;

private:
    // Milliseconds.
    std::int64_t _lightDuration = 20;
    std::int64_t _mediumDuration = 40;
    std::int64_t _hardDuration = 80;
};

/// Plays one of the device's haptic patterns at each strength.
class HapticsVibrationService final : public IVibrationService {
public:
    static void Describe(TypeBuilder<HapticsVibrationService>& type);

    void VibrateLight() override;
    void VibrateMedium() override;
    void VibrateHard() override;
    void CancelAll() override;

private:
    HapticKind _light = HapticKind::LightImpact;
    HapticKind _medium = HapticKind::MediumImpact;
    HapticKind _hard = HapticKind::HeavyImpact;
};

} // namespace fennick::presentation
