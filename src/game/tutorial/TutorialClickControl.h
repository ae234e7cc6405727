#pragma once

#include "engine/canvas/Text.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fennick::game {

/// The tutorial's pointing hand, and the hint that says what the tap is for.
class TutorialClickControl final : public Component {
public:
    static void Describe(TypeBuilder<TutorialClickControl>& type);

    /// At a world position, which on a screen canvas is in pixels.
    void Show(const Vector3& position);

    /// At the middle of an object, which the hand keeps to however the screen is laid out again, with the hint
    /// shown; an empty hint hides the hint.
    void Show(Transform& target, const std::string& hint);
    void Hide();

    Handle<SceneObject> Finger() const { return _finger; }
    Handle<Text> Hint() const { return _hint; }

private:
    void OnLateUpdate() override;

    Handle<SceneObject> _finger;
    Handle<Text> _hint;
    Handle<Transform> _target;
};

} // namespace fennick::game
