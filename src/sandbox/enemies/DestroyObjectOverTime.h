#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace fennick::sandbox {

/// Removes its object a while after it first runs.
class DestroyObjectOverTime final : public Component {
public:
    static void Describe(TypeBuilder<DestroyObjectOverTime>& type);

private:
    void OnFirstFrame() override;
    Routine DestroyLater(float seconds);

    float _time = 0;
};

} // namespace fennick::sandbox
