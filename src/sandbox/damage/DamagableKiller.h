#pragma once

#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Finishes a fixed set of damageables at once, when scene wiring says so. Immortal ones survive.
class DamagableKiller final : public Component {
public:
    static void Describe(TypeBuilder<DamagableKiller>& type);

    void Kill();

private:
    std::vector<Handle<Damageable>> _damagablesToKill;
};

} // namespace fennick::sandbox
