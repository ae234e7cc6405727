#pragma once

namespace fennick::inline engine {

/// When in the frame a tween moves on.
enum class TweenUpdate {
    /// After the updates and routines.
    Normal,
    /// After the late updates.
    Late,
    /// Before each physics step.
    PhysicsStep
};

} // namespace fennick::inline engine
