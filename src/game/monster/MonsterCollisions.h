#pragma once

#include "engine/scene/Component.h"

namespace fennick::game {

/// What the monster's body knocks down by touching it: ordinary buildings crumble, loose parts fall, soldiers are
/// trampled and props are flung.
class MonsterCollisions final : public Component {
public:
    static void Describe(TypeBuilder<MonsterCollisions>&) {}

private:
    void OnTriggerEnter(Collider& other) override;

    void TouchBuilding(SceneObject& object) const;
    void TouchUnit(SceneObject& object) const;
};

} // namespace fennick::game
