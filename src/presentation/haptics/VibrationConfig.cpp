/*
 * Routes static vibration calls to the one service object held by the config instance. The config
 * can be read from data, so the service can be swapped without touching the callers, who reach it
 * only through the manager's static methods.
 */
#include "presentation/haptics/VibrationConfig.h"

#include "engine/data/TypeBuilder.h"
#include "persistence/config/ConfigAttributes.h"
#include "presentation/haptics/VibrationServices.h"

namespace fennick::presentation {

void IVibrationService::Describe(TypeBuilder<IVibrationService>& type) {
    type.Namespace("Corvane.Modules.Vibration.Runtime").Abstract();
}

void VibrationConfig::Describe(TypeBuilder<VibrationConfig>& type) {
    // A config read without a service is rejected here, because Service() dereferences the pointer
    // unchecked.
    type.Namespace("Corvane.Modules.Vibration.Runtime")
        .Attribute(persistence::ConfigAttribute("Vibration", persistence::ConfigAttribute::UndefinedOrderId))
        .Field("Service", &VibrationConfig::_service)
        .AfterRead([](VibrationConfig& config) { Expect(!!config._service, "a Service"); });
}

// A config that is built but not read from data still has a working service.
VibrationConfig::VibrationConfig() : _service(std::make_unique<HapticsVibrationService>()) {}

namespace modules {

void VibrationManager::VibrateLight() {
    VibrationConfig::Instance()->Service().VibrateLight();
}

void VibrationManager::VibrateMedium() {
    VibrationConfig::Instance()->Service().VibrateMedium();
}

void VibrationManager::VibrateHard() {
    VibrationConfig::Instance()->Service().VibrateHard();
}

void VibrationManager::CancelAll() {
    VibrationConfig::Instance()->Service().CancelAll();
}

// A value outside the three strengths matches no case and does nothing.
void VibrationManager::Vibrate(VibrationType type) {
    switch (type) {
    case VibrationType::Light:
        VibrateLight();
        break;
    case VibrationType::Medium:
        VibrateMedium();
        break;
    case VibrationType::Hard:
        VibrateHard();
        break;
    }
}

} // namespace modules

} // namespace fennick::presentation
