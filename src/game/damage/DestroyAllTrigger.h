#pragma once

#include "engine/scene/Component.h"

namespace fennick::game {

/// A volume that removes every physical body that enters it, such as pieces that fell off the city.
class DestroyAllTrigger : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace fennick::game
