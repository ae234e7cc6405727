/*
 * Routes pointer movement, presses and releases to the nearest listening object at or above the
 * one that was hit. Hover, press and drag keep separate targets: `Press` picks the last two
 * together, `Move` turns the press into a drag once it has gone far enough, and `Release` ends
 * both. Targets are changed before their hooks run, so a hook that calls back into the router
 * meets the new state.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

/// How far a tap may wobble, as a share of the screen's shorter side.
constexpr float TapSlop = 0.02f;

template <class Listener>
Listener* AsListening(Component& component) {
    // A disabled or doomed component counts as no listener, so the search goes on to the next
    // component or to the parent.
    return component.IsLive() && !component.IsDoomed() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
Listener* FindListener(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (Listener* listener = AsListening<Listener>(*component)) {
            return listener;
        }
    }
    return nullptr;
}

template <class Listener>
Handle<SceneObject> NearestWith(Handle<SceneObject> object) {
    while (object && !FindListener<Listener>(*object)) {
        object = object->Parent();
    }
    return object;
}

template <class Listener>
void Tell(Handle<SceneObject> object, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    // The count is taken once, so a component that a hook appends does not hear the event that
    // added it.
    for (std::size_t i = 0, count = object ? object->Components().size() : 0; i < count; ++i) {
        Component& component = *object->Components()[i];
        // A hook that throws is logged, and the object's other listeners still hear the event.
        try {
            if (Listener* listener = AsListening<Listener>(component)) {
                (listener->*hook)(event);
            }
        } catch (...) {
            Log::CurrentException(component.Label());
        }
    }
}

} // namespace

void PointerRouter::Move(const Vector2& position, Handle<SceneObject> hit) {
    // The exchange stores the new position and yields the old one: from (90, 50) to (100, 50) the
    // delta is (10, 0).
    _event.delta = position - std::exchange(_event.position, position);
    if (const auto hovered = NearestWith<PointerListener>(hit); hovered != _hovered) {
        Tell(std::exchange(_hovered, hovered), &PointerListener::OnPointerExit, _event);
        Tell(hovered, &PointerListener::OnPointerEnter, _event);
    }
    const Vector2 screen = Screen::Get().Size();
    if (_isDragging) {
        Tell(_dragged, &DragListener::OnDrag, _event);
    } else if (_dragged && glm::distance(position, _event.pressPosition) > TapSlop * std::min(screen.x, screen.y)) {
        BeginDrag();
    }
}

void PointerRouter::Press(Handle<SceneObject> hit) {
    // A press still under way ends first, with its up and drag end but no click, since nothing is
    // hit.
    Release({});
    _event = {_event.position, {}, _event.position};
    _pressed = NearestWith<PointerListener>(hit);
    _dragged = NearestWith<DragListener>(hit);
    // Asked before `OnPointerDown`, whose hook may disable the listener; the lookup would then
    // give null.
    const bool dragsAtOnce = _dragged && FindListener<DragListener>(*_dragged)->DragsAtOnce();
    // A button that lies on a joystick's ground keeps its tap.
    const bool isOnChild = _pressed && _dragged && !_dragged->IsWithin(*_pressed);
    Tell(_pressed, &PointerListener::OnPointerDown, _event);
    if (dragsAtOnce && !isOnChild) {
        BeginDrag();
    }
}

void PointerRouter::Release(Handle<SceneObject> hit) {
    const Handle<SceneObject> pressed = std::exchange(_pressed, {});
    const Handle<SceneObject> dragged = std::exchange(_dragged, {});
    const bool isClick = pressed == NearestWith<PointerListener>(hit);
    Tell(pressed, &PointerListener::OnPointerUp, _event);
    if (isClick) {
        Tell(pressed, &PointerListener::OnPointerClick, _event);
    }
    if (std::exchange(_isDragging, false)) {
        Tell(dragged, &DragListener::OnDragEnd, _event);
    }
}

void PointerRouter::BeginDrag() {
    _isDragging = true;
    // An object that is both pressed and dragged keeps its press and can still be clicked on
    // release. Another pressed object gets its up now and, being forgotten, no click.
    if (_pressed != _dragged) {
        Tell(std::exchange(_pressed, {}), &PointerListener::OnPointerUp, _event);
    }
    Tell(_dragged, &DragListener::OnDragBegin, _event);
    // The first drag event follows at once, so a listener that drags at once reacts to the press
    // itself, before any movement.
    Tell(_dragged, &DragListener::OnDrag, _event);
}

} // namespace fennick::inline engine
