#pragma once

#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace fennick::game {

/// What the monster's body knocks down by touching it: ordinary buildings crumble, loose parts fall, soldiers are
/// trampled and props are flung. Its body has a solid collider for shots inside the trigger, so one thing may touch
/// both at once; each is knocked once for as long as it touches either.
class MonsterCollisions final : public Component {
public:
    static void Describe(TypeBuilder<MonsterCollisions>&) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Whether this is the first of the monster's colliders that `other` touches.
    bool BeginTouch(Collider& other);

    void TouchBuilding(SceneObject& object) const;
    void TouchUnit(SceneObject& object) const;

    /// What touches the monster's colliders, and how many of them.
    std::vector<std::pair<Handle<Collider>, int>> _touching;
};

} // namespace fennick::game
