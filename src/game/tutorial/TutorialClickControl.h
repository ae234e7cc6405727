#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fennick::game {

/// The tutorial's pointing hand.
class TutorialClickControl final : public Component {
public:
    static void Describe(TypeBuilder<TutorialClickControl>& type);

    /// At a world position, which on a screen canvas is in pixels.
    void Show(const Vector3& position);
    void Hide();

    Handle<SceneObject> Finger() const { return _finger; }

private:
    Handle<SceneObject> _finger;
};

} // namespace fennick::game
