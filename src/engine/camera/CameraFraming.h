#pragma once

#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"

#include <optional>

namespace fennick::inline engine {

/// The body stage of the virtual camera on its object: moves it, without turning it, to keep its follow target at a
/// distance and at a place on the screen.
class CameraFraming final : public Component {
public:
    static void Describe(TypeBuilder<CameraFraming>& type);

    /// Moves the camera by as much, at once, where it would have glided after the target.
    void NoteTargetJumped(const Vector3& by) const;

private:
    friend class VirtualCamera;

    /// A camera that aims keeps no place on the screen: the two would chase each other round the target.
    /// Without `seconds` it goes the whole way.
    void Place(CameraState& state, const Vector3& target, bool isAiming, std::optional<float> seconds) const;

    float _distance = 10;
    /// From the target to the point that is framed, along the world's axes.
    Vector3 _offset;
    /// In fractions of the screen, from its lower left.
    Vector2 _screenPosition = {0.5f, 0.5f};
    /// The size of the area about that place within which the target may roam.
    Vector2 _deadZone;
    /// Seconds to catch up.
    float _damping = 1;
};

} // namespace fennick::inline engine
