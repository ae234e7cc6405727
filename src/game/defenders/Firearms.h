#pragma once

#include "engine/core/Delegate.h"
#include "engine/data/References.h"
#include "engine/scene/Transform.h"

namespace fennick::game {

class ProjectileBullet;

enum class FIREARMS_SHOOT_POINT_CHOOSE_MODE { ORDERED, RANDOM };

/// A shooter's gun: it makes a bullet at one of its muzzles and sends it at a target.
class Firearms final : public Component {
public:
    static void Describe(TypeBuilder<Firearms>& type);

    /// The bullet, made under the level that plays; none, with an error, while no level plays.
    Handle<ProjectileBullet> LaunchBulletInTarget(Transform& target, Callback onComplete);

private:
    Transform& NextShootPoint();

    Asset<ProjectileBullet> bulletTemplate;
    std::vector<Handle<Transform>> bulletSpawnPositions;
    /// Not read: `shootPointChooseMode` decides.
    bool isChooseRandomShootPos = true;
    FIREARMS_SHOOT_POINT_CHOOSE_MODE shootPointChooseMode = FIREARMS_SHOOT_POINT_CHOOSE_MODE::RANDOM;
    int curShootPointIndex = 0;
};

} // namespace fennick::game
