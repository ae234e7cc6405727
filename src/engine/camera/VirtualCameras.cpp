/*
 * Composes every listed camera while finding the leader, and only then calls the directors, so
 * they read this frame's shots.
 */
#include "engine/camera/VirtualCameras.h"

namespace fennick::inline engine {

void VirtualCameras::Advance() {
    VirtualCamera* leader = nullptr;
    _cameras.ForEach([&](VirtualCamera& camera) {
        camera.Compose();
        // Priority decides before turn: (10, 7) beats (10, 4) but loses to (11, 1).
        if (!leader || std::pair(camera._priority, camera._turn) > std::pair(leader->_priority, leader->_turn)) {
            leader = &camera;
        }
    });
    _directors.ForEach([&](CameraDirector& director) { director.Direct(leader); });
}

} // namespace fennick::inline engine
