#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::meta {

/// Something that the player is given: currency, an unlock, an event.
class IReward {
public:
    static void Describe(TypeBuilder<IReward>& type) {
        type.Namespace("Corvane.Meta.Runtime.Economic.Rewards.Interfaces");
    }

    virtual ~IReward() = default;

    virtual void TakeReward() = 0;
};

} // namespace fennick::meta
