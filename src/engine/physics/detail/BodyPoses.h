#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/WorkList.h"

namespace fennick::inline engine::detail {

/// Keeps bodies and their transforms together: code moves a body by its transform, and a body that the steps move
/// glides from each pose to the next.
class BodyPoses {
public:
    /// Its transform has moved, and not by its own doing.
    void MarkDisplaced(RigidBody& body) { _displaced.Add(body); }

    /// This step has moved it.
    void MarkGliding(RigidBody& body) { _gliding.Add(body); }
    void Remove(RigidBody& body);

    /// Whether the frame is running its physics steps.
    bool IsInStep() const { return _isInStep; }
    void BeginStep();
    void Interpolate(float blend);

    /// Moves the bodies whose transforms code has moved.
    void TakeMoves();

    /// Puts the transforms that far along the last step. `TakeMoves` must come first.
    void Show(float blend);

    /// Brings every glide to its end.
    void Settle();

private:
    WorkList<RigidBody> _displaced{&RigidBody::_displacedPlace};
    WorkList<RigidBody> _gliding{&RigidBody::_glidingPlace};
    bool _isInStep = false;
};

} // namespace fennick::inline engine::detail
