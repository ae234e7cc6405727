#pragma once

#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"

namespace fennick::sandbox {

/// Answers the session's preparation of a player by announcing the one there is: `PreparePlayer` raises
/// `GeneratePlayer`, which raises `GenerateEnumEM::SetPlayer` with `SinglePlayer::Instance()`.
class PlayerLogic final : public Component {
public:
    static void Describe(TypeBuilder<PlayerLogic>& type);

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    void PreparePlayer();
    void GeneratePlayer();
    void OnFail() {}

    events::EventDisposal _disposal;
};

/// What a game may say of its player.
struct PlayerParameters {
    static void Describe(TypeBuilder<PlayerParameters>& type);

    bool godMode = false;
};

} // namespace fennick::sandbox
