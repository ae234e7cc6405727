/*
 * Puts the hand at a position or over a target, and while it has a target and is active, moves it
 * there again late in each frame.
 */
#include "game/tutorial/TutorialClickControl.h"

#include "engine/canvas/AnchoredRect.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {
namespace {

/// The middle of an interface object's rectangle, or else its origin.
Vector3 MiddleOf(const Transform& target) {
    if (const auto rect = target.Owner().Find<AnchoredRect>()) {
        // The rectangle is in the object's own space: one 100 by 40 with its origin at the lower
        // left corner has its middle at (50, 20), which still has to be taken to world space.
        return target.ToWorld(Vector3(rect->Area().Center(), 0));
    }
    return target.Position();
}

} // namespace

void TutorialClickControl::Describe(TypeBuilder<TutorialClickControl>& type) {
    type.Field("_finger", &TutorialClickControl::_finger)
        .Field("_hint", &TutorialClickControl::_hint)
        .Operation("Hide", &TutorialClickControl::Hide);
}

void TutorialClickControl::Show(const Vector3& position) {
    _target = {};
    if (_finger) {
        _finger->SetActive(true);
        _finger->GetTransform().SetPosition(position);
    }
}

void TutorialClickControl::Show(Transform& target, const std::string& hint) {
    Show(MiddleOf(target));
    // Must follow the call above, which clears `_target`; set earlier, it would be lost and the
    // hand would stop following.
    _target = target;
    if (_hint) {
        _hint->SetText(hint);
        _hint->Owner().SetActive(!hint.empty());
    }
}

void TutorialClickControl::Hide() {
    _target = {};
    if (_finger) {
        _finger->SetActive(false);
    }
    if (_hint) {
        _hint->Owner().SetActive(false);
    }
}

void TutorialClickControl::OnLateUpdate() {
    if (_target && _finger && _finger->IsActive()) {
        _finger->GetTransform().SetPosition(MiddleOf(*_target));
    }
}

} // namespace fennick::game
