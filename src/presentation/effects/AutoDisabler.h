#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fennick::presentation {

/// An object that is shown at a place and switches itself off a while later.
class AutoDisabler final : public Component {
public:
    static void Describe(TypeBuilder<AutoDisabler>& type);

    /// Also puts off a hide that was due.
    void Show(const Vector3& pos);
    void Hide();

private:
    Routine HideLater();

    /// Seconds of game time.
    float disableTime = 1;
    RoutineHandle _hiding;
};

} // namespace fennick::presentation
