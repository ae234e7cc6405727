#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/core/Service.h"
#include "engine/scene/LiveList.h"

namespace fennick::inline engine {

/// Steps every live animator and clip player, between the updates and the late updates.
class Animations : public Service<Animations> {
private:
    friend class AnimationDriver;
    friend class Engine;

    void Advance() { _drivers.ForEach(&AnimationDriver::Step); }

    LiveList<AnimationDriver> _drivers;
};

} // namespace fennick::inline engine
