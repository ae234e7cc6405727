#pragma once

#include "navigation/movement/MoveToTransform.h"

namespace fennick::game {

/// A small shot that flies to a transform and reports its arrival, where the damage is dealt.
class ProjectileBullet final : public Component {
public:
    static void Describe(TypeBuilder<ProjectileBullet>& type);

    /// Unless already flying. On arrival the look goes at once, the bullet itself `destroyTime` later, and
    /// `onComplete` is called.
    void LaunchToTarget(Transform& target, Callback onComplete);

    Handle<Transform> Target() const { return targetTrans; }

private:
    Handle<Transform> visualTrans;
    Handle<navigation::MoveToTransform> moveToTransform;
    float moveSpeed = 7;
    float destroyTime = 1.2f;
    /// Nothing sets it, so a second launch replaces the first.
    bool isMoving = false;
    Handle<Transform> targetTrans;
};

} // namespace fennick::game
