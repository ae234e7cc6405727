#pragma once

#include "engine/camera/CameraState.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace fennick::inline engine {

/// A shot that a `CameraDirector` can take. Each frame it is placed (by a `CameraFraming` beside it, if there is
/// one), corrected by any `CameraExtension`s, aimed, and shaken by a `CameraNoise`. Its object moves and turns with
/// it; with no targets, the shot is wherever the object is put.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The highest is shown. Among equals, it is the one last enabled or given a priority.
    int Priority() const { return _priority; }
    void SetPriority(int priority);

    Handle<Transform> FollowTarget() const { return _follow; }
    void SetFollowTarget(Handle<Transform> target) { _follow = target; }

    Handle<Transform> LookTarget() const { return _lookAt; }
    void SetLookTarget(Handle<Transform> target) { _lookAt = target; }

    /// As of the last frame in which it was live.
    const CameraState& State() const { return _state; }

private:
    friend class VirtualCameras;

    void OnEnable() override;

    void Compose();
    void Place(CameraState& state, std::optional<float> seconds) const;
    void Aim(CameraState& state, std::optional<float> seconds) const;

    int _priority = 10;
    float _fieldOfView = 60;
    Handle<Transform> _follow;
    /// Where it stands from its follow target when it has no framing, along the world's axes.
    Vector3 _followOffset = {0, 0, -10};
    Handle<Transform> _lookAt;
    Vector3 _lookOffset;
    /// Seconds to catch up.
    float _lookDamping = 0;

    CameraState _state;
    std::uint64_t _turn = 0;
    /// In its first frame after being enabled, nothing is damped.
    bool _isFresh = true;
};

} // namespace fennick::inline engine
