#pragma once

#include "engine/core/Static.h"
#include "engine/data/WiredEvent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <array>

namespace fennick::sandbox {

/// An object that the player drags over the ground with the pointer, from a press on it to the release.
class DragObject final : public Component {
public:
    struct CallbackEvents {
        static void Describe(TypeBuilder<CallbackEvents>& type);

        WiredEvent<> StartDrag;
        WiredEvent<> EndDrag;
    };

    static void Describe(TypeBuilder<DragObject>& type);

    bool IsDrag() const { return _isDrag; }
    CallbackEvents& Events() { return _events; }

private:
    static constexpr std::size_t BufferSize = 32;
    /// How far along the pointer's ray the ground is looked for.
    static constexpr float Reach = 900;

    void OnColliderPressed() override;
    void OnUpdate() override;

    Vector3 _offset;
    Vector3 _boxCastSize;
    LayerMask _groundMask = LayerMask::Everything();
    Handle<RigidBody> _movingBody;
    Freeze _moveConstraints = Freeze::None;
    CallbackEvents _events;
    bool _isDrag = false;
    float _startDragDistance = 0;

    /// Shared by every drag object.
    static inline Static<std::array<CastHit, BufferSize>> _raycastContainer;
};

} // namespace fennick::sandbox
