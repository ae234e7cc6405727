#include "engine/camera/CameraNoise.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"

#include <glm/gtc/noise.hpp>

namespace fennick::inline engine {

namespace {

/// Three unrelated smooth wanderings between -1 and 1. The lanes lie off the noise's grid, on which it is always 0.
Vector3 Wander(double time, double firstLane) {
    const auto lane = [&](int index) { return glm::perlin(glm::dvec2(time + index * 0.37, firstLane + index * 7)); };
    return glm::clamp(Vector3(lane(0), lane(1), lane(2)), -1.0f, 1.0f);
}

} // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
    type.Field("amplitude", &CameraNoise::_amplitude)
        .Field("frequency", &CameraNoise::_frequency)
        .Field("offset", &CameraNoise::_offset)
        .Field("angles", &CameraNoise::_angles)
        .Operation("SetAmplitude", &CameraNoise::SetAmplitude);
}

void CameraNoise::Shake(CameraState& state) const {
    if (_amplitude != 0) {
        const double time = Time::Get().UnscaledNow() * _frequency;
        state.shakeOffset = Wander(time, 0.3) * _offset * _amplitude;
        state.shakeAngles = Wander(time, 31.6) * _angles * _amplitude;
    }
}

} // namespace fennick::inline engine
