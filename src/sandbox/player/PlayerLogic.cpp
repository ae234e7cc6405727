/*
 * Chains session events into the announcement of the player: the handler of one event raises the
 * next through `EventManager`, so a listener may join at either step. The subscriptions go into
 * `_disposal`, which is disposed when the component is destroyed.
 */
#include "sandbox/player/PlayerLogic.h"

#include "engine/data/TypeBuilder.h"
#include "events/channel/EventManager.h"
#include "sandbox/player/SinglePlayer.h"
#include "session/levels/LevelDataBase.h"

namespace fennick::sandbox {

using events::EventManager;
using events::GameStatesEM;
using events::GenerateEnumEM;
using events::MainEnumEvent;

void PlayerLogic::Describe(TypeBuilder<PlayerLogic>&) {}

void PlayerParameters::Describe(TypeBuilder<PlayerParameters>& type) {
    type.Field("godMode", &PlayerParameters::godMode);
}

void PlayerLogic::OnCreate() {
    // The lambda drops the level that this event carries, as `PreparePlayer` takes no argument.
    EventManager::Add<Asset<session::LevelDataBase>>(
        MainEnumEvent::PreparePlayer, {this, [this](const Asset<session::LevelDataBase>&) { PreparePlayer(); }})
        .AddTo(_disposal);
    EventManager::Add(MainEnumEvent::GeneratePlayer, {this, &PlayerLogic::GeneratePlayer}).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnFail, {this, &PlayerLogic::OnFail}).AddTo(_disposal);
}

void PlayerLogic::PreparePlayer() {
    EventManager::Invoke(MainEnumEvent::GeneratePlayer);
}

void PlayerLogic::GeneratePlayer() {
    EventManager::Invoke<Handle<SinglePlayer>>(GenerateEnumEM::SetPlayer, SinglePlayer::Instance());
}

} // namespace fennick::sandbox
