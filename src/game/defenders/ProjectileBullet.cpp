/*
 * Sends a bullet towards a target transform and cleans up on arrival. The flight itself is left to
 * MoveToTransform, which gets the arrival steps as a callback: remove the look, schedule the
 * bullet's end, then tell whoever launched it.
 */
#include "game/defenders/ProjectileBullet.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {

void ProjectileBullet::Describe(TypeBuilder<ProjectileBullet>& type) {
    type.Field("visualTrans", &ProjectileBullet::visualTrans)
        .Field("moveToTransform", &ProjectileBullet::moveToTransform)
        .Field("moveSpeed", &ProjectileBullet::moveSpeed)
        .Field("destroyTime", &ProjectileBullet::destroyTime)
        .Field("isMoving", &ProjectileBullet::isMoving)
        .Field("targetTrans", &ProjectileBullet::targetTrans);
}

void ProjectileBullet::LaunchToTarget(Transform& target, Callback onComplete) {
    if (isMoving) {
        return;
    }
    // Kept for Target() alone; the flight receives the transform directly.
    targetTrans = target;
    moveToTransform->StartMoveToTransform(target, moveSpeed, {this, [this, onComplete = std::move(onComplete)] {
                                                                  if (visualTrans) {
                                                                      Destroy(visualTrans->Owner());
                                                                  }
                                                                  // This only schedules the removal, 1.2 seconds ahead
                                                                  // by default, so the bullet outlasts its look and is
                                                                  // still there while onComplete runs.
                                                                  DestroyAfter(Owner(), destroyTime);
                                                                  if (onComplete) {
                                                                      onComplete();
                                                                  }
                                                              }});
}

} // namespace fennick::game
