/*
 * Moves an object along the pointer's ray between a press on its collider and the pointer's
 * release. Each update casts a box along the ray and places the object where it meets the ground
 * mask. The hit buffer is shared by all drag objects, so its contents are used only within the
 * update that filled it.
 */
#include "sandbox/obstacles/DragObject.h"

#include "engine/camera/Camera.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void DragObject::CallbackEvents::Describe(TypeBuilder<CallbackEvents>& type) {
    type.Field("StartDrag", &CallbackEvents::StartDrag).Field("EndDrag", &CallbackEvents::EndDrag);
}

void DragObject::Describe(TypeBuilder<DragObject>& type) {
    type.Field("_offset", &DragObject::_offset)
        .Field("_boxCastSize", &DragObject::_boxCastSize)
        .Field("_groundMask", &DragObject::_groundMask)
        .Field("_movingBody", &DragObject::_movingBody)
        .Field("_moveConstraints", &DragObject::_moveConstraints)
        .Field("_events", &DragObject::_events);
}

void DragObject::OnColliderPressed() {
    _isDrag = true;
    if (_movingBody) {
        _movingBody->SetFrozen(_moveConstraints);
    }
    _events.StartDrag.Invoke();
}

void DragObject::OnUpdate() {
    if (!_isDrag) {
        return;
    }
    // Handled before the camera is looked up, so a drag can end even when there is no main camera.
    if (Input::Get().Pointer().wasReleased) {
        _isDrag = false;
        if (_movingBody) {
            _movingBody->SetFrozen(Freeze::None);
        }
        _events.EndDrag.Invoke();
        return;
    }

    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Ray ray = camera->ScreenRay(Input::Get().PointerPosition());
    std::array<CastHit, BufferSize>& hits = *_raycastContainer;
    const std::size_t count = Physics::Get().CastBoxInto(ray, _boxCastSize, hits, Reach, {.layers = _groundMask});

    Transform& transform = GetTransform();
    bool isPlaced = false;
    // Only the first `count` entries belong to this cast; those beyond may be left from an earlier
    // one.
    for (std::size_t i = 0; i < count; ++i) {
        // The object's own collider can lie in the ray's way, and placing the object on itself
        // would make it creep along the ray.
        if (&hits[i].collider->GetTransform() == &transform) {
            continue;
        }
        transform.SetPosition(ray.At(hits[i].distance) + _offset);
        _startDragDistance = hits[i].distance;
        isPlaced = true;
    }
    if (!isPlaced) {
        // Without ground under the pointer, the last hit distance is kept: after a hit at 12, the
        // object sits 12 units along the current ray.
        transform.SetPosition(ray.At(_startDragDistance));
    }
}

} // namespace fennick::sandbox
