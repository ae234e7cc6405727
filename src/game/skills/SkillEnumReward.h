#pragma once

#include "events/channel/EventKeys.h"
#include "meta/economic/rewards/IReward.h"

namespace fennick::game {

/// The reward of a skill's shop item: buying it raises the skill's key, and it carries the skill's tuning.
class SkillEnumReward final : public meta::IReward {
public:
    static void Describe(TypeBuilder<SkillEnumReward>& type);

    /// Raises the skill's key, without an argument.
    void TakeReward() override;

    /// Seconds during which the skill's button stays locked after a purchase.
    float CooldownTime() const { return _cooldownTime; }
    void SetCooldownTime(float seconds) { _cooldownTime = seconds; }

    /// The most squads on the map at once.
    int Max() const { return _max; }
    void SetMax(int max) { _max = max; }

    /// The damage of one sniper shot or one mine.
    int Damage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }

    events::SkillEnum EventAction() const { return _eventAction; }
    void SetEventAction(events::SkillEnum key) { _eventAction = key; }

private:
    float _cooldownTime = 0;
    int _max = 0;
    int _damage = 0;
    events::SkillEnum _eventAction = events::SkillEnum::SpawnSquad;
};

} // namespace fennick::game
