#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fennick::persistence {

class PoolBeacon;

/// What lets an object handed out by a pool find its way back, without knowing its pool.
class Beacon {
public:
    virtual ~Beacon() = default;

    Handle<PoolBeacon> HostComponent;
};

/// Carries the beacon of an object that a `PoolInGame` handed out.
class PoolBeacon final : public Component {
public:
    static void Describe(TypeBuilder<PoolBeacon>& type);

    std::unique_ptr<Beacon> ThisBeacon;
};

} // namespace fennick::persistence
