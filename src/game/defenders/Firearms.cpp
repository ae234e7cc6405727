/*
 * Creates a bullet at a muzzle and launches it at a transform, handing the caller's callback on to
 * the bullet. The muzzle is drawn at random or taken in turn, and the gun's own transform serves
 * when no muzzles are listed.
 */
#include "game/defenders/Firearms.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "game/defenders/ProjectileBullet.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"

namespace fennick::game {

void Firearms::Describe(TypeBuilder<Firearms>& type) {
    type.Field("bulletTemplate", &Firearms::bulletTemplate)
        .Field("bulletSpawnPositions", &Firearms::bulletSpawnPositions)
        .Field("isChooseRandomShootPos", &Firearms::isChooseRandomShootPos)
        .Field("shootPointChooseMode", &Firearms::shootPointChooseMode)
        .Field("curShootPointIndex", &Firearms::curShootPointIndex);
}

Handle<ProjectileBullet> Firearms::LaunchBulletInTarget(Transform& target, Callback onComplete) {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    if (!level) {
        Log::Error("Level missed!");
        return {};
    }
    const Transform& muzzle = NextShootPoint();
    // The bullet hangs under the level rather than the gun, so it neither moves with the shooter
    // nor goes away with it.
    ProjectileBullet& bullet = Instantiate(
        *bulletTemplate, {.parent = level->Owner(), .position = muzzle.Position(), .rotation = muzzle.Rotation()});
    bullet.LaunchToTarget(target, std::move(onComplete));
    return bullet;
}

Transform& Firearms::NextShootPoint() {
    if (bulletSpawnPositions.empty()) {
        return GetTransform();
    }
    if (shootPointChooseMode == FIREARMS_SHOOT_POINT_CHOOSE_MODE::RANDOM) {
        const int index = Random::Get().Range(0, static_cast<int>(bulletSpawnPositions.size()));
        return *bulletSpawnPositions[static_cast<std::size_t>(index)];
    }
    // The index can come from data, so it is wrapped before use as well as after: with 3 muzzles a
    // stored 7 picks muzzle 1, and 2 is stored for the next shot.
    curShootPointIndex = curShootPointIndex % static_cast<int>(bulletSpawnPositions.size());
    Transform& muzzle = *bulletSpawnPositions[static_cast<std::size_t>(curShootPointIndex)];
    curShootPointIndex = (curShootPointIndex + 1) % static_cast<int>(bulletSpawnPositions.size());
    return muzzle;
}

} // namespace fennick::game
