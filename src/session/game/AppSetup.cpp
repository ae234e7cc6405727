/*
 * Reads the target frame rate from the `ApplicationConfig` instance and hands it to the
 * application through one static call.
 */
#include "session/game/AppSetup.h"

#include "engine/core/Application.h"
#include "session/game/ApplicationConfig.h"

namespace fennick::session {

void AppSetup::Init() {
    SetTargetFrameRate(ApplicationConfig::Instance()->TargetFrameRate());
}

void AppSetup::SetTargetFrameRate(int frameRate) {
    Application::Get().SetTargetFrameRate(frameRate);
}

} // namespace fennick::session
