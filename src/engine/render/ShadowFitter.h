#pragma once

#include "engine/render/DrawList.h"

namespace fennick::inline engine {

class Camera;

/// Lays the shadow map over what the camera sees. The map keeps its size while that will do and moves by whole
/// pixels, so that the edges of shadows hold still under a moving camera.
class ShadowFitter {
public:
    /// Empty when nothing in view could receive a shadow.
    std::optional<ShadowView> Fit(const Camera& camera, const SunLight& sun);

private:
    Vector2 _size;
};

} // namespace fennick::inline engine
