#pragma once

#include "game/skills/SkillButton.h"

namespace fennick::game {

/// A skill button that also keeps count of how many of the skill's squads may still be on the map at once.
class LimitedSkillButton final : public SkillButton {
public:
    static void Describe(TypeBuilder<LimitedSkillButton>& type);

    /// Acts as the plain button's tap only while another squad may be placed.
    void ActivateSkill() override;

    /// Takes the number of squads on the map.
    void UpdateInfo(int currentSquads);

    int LeftSquads() const { return _leftSquads; }

private:
    void Start() override;
    void OnDestroy() override;

    Handle<Text> _skillCountField;
    events::LevelEnum _eventAction = events::LevelEnum::SquadCountChanged;
    events::EventDisposal _disposal;
    int _leftSquads = 0;
};

} // namespace fennick::game
