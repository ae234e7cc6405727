#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"

namespace fennick::inline engine {

/// Base of the components that play clips on the parts below their object.
///
/// The rest pose is how the parts stand when it first plays. Disabling the component freezes them where they are, for
/// a ragdoll to take over; deactivating the object puts them back at rest, and it starts afresh when it returns.
class AnimationDriver : public Component {
public:
    static void Describe(TypeBuilder<AnimationDriver>& type);

    /// Multiplies the passing of time for all that it plays; never below 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

protected:
    void OnEnable() override;

private:
    friend class Animations;

    /// Binds every clip that it may ever play.
    virtual void Bind(Rig& rig) = 0;

    /// While it is, the parts are left alone.
    virtual bool IsIdle() const { return false; }

    /// Moves on, and lays what is playing over `pose`.
    virtual void Animate(float seconds, const Rig& rig, PartPoses& pose, DueEvents& due) = 0;

    /// Forgets all that has been played and asked for.
    virtual void Rewind() = 0;

    void OnDisable() final;
    void Step();
    void Fire(const ClipEvent& event);

    float _speed = 1;
    bool _usesUnscaledTime = false;

    std::optional<Rig> _rig;
    PartPoses _pose;
    DueEvents _due;
};

} // namespace fennick::inline engine
