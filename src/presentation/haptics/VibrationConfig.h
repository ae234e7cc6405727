#pragma once

#include "persistence/config/ObjectConfig.h"

#include <memory>

namespace fennick::presentation {

enum class VibrationType { Light, Medium, Hard };

/// A way of making the device vibrate at three strengths.
class IVibrationService {
public:
    static void Describe(TypeBuilder<IVibrationService>& type);

    virtual ~IVibrationService() = default;

    virtual void VibrateLight() = 0;
    virtual void VibrateMedium() = 0;
    virtual void VibrateHard() = 0;
    virtual void CancelAll() = 0;
};

/// Which vibration service the configurable layer uses.
class VibrationConfig final : public persistence::ObjectConfig<VibrationConfig> {
public:
    static void Describe(TypeBuilder<VibrationConfig>& type);

    VibrationConfig();

    IVibrationService& Service() const { return *_service; }

private:
    std::unique_ptr<IVibrationService> _service;
};

namespace modules {

/// Light, medium and hard vibrations through the service that `VibrationConfig` names. Unlike the game's own
/// `presentation::VibrationManager`, it has no switch and no cooldown.
class VibrationManager {
public:
    VibrationManager() = delete;

    static void VibrateLight();
    static void VibrateMedium();
    static void VibrateHard();
    static void CancelAll();
    static void Vibrate(VibrationType type);
};

} // namespace modules

} // namespace fennick::presentation
