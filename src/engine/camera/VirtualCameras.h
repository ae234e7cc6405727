#pragma once

#include "engine/camera/CameraDirector.h"
#include "engine/core/Service.h"
#include "engine/scene/LiveList.h"

namespace fennick::inline engine {

/// After the late updates, works out every live virtual camera's shot and has the directors show the leader's.
class VirtualCameras : public Service<VirtualCameras> {
private:
    friend class CameraDirector;
    friend class Engine;
    friend class VirtualCamera;

    void Advance();

    /// Counts up, to tell which of two cameras came forward last.
    std::uint64_t NextTurn() { return ++_lastTurn; }

    LiveList<VirtualCamera> _cameras;
    LiveList<CameraDirector> _directors;
    std::uint64_t _lastTurn = 0;
};

} // namespace fennick::inline engine
