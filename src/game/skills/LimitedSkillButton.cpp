/*
 * Puts a squad limit in front of the plain skill button's tap. The number of squads arrives with
 * an event, UpdateInfo turns it into the number left, and a tap reaches the base class only while
 * that number is not zero.
 */
#include "game/skills/LimitedSkillButton.h"

#include "events/channel/EventManager.h"
#include "game/skills/SkillEnumReward.h"

#include <fmt/format.h>

namespace fennick::game {

void LimitedSkillButton::Describe(TypeBuilder<LimitedSkillButton>& type) {
    type.Base<SkillButton>()
        .Namespace("Corvane.Fennick.Skills")
        .Field("_skillCountField", &LimitedSkillButton::_skillCountField)
        .Field("_eventAction", &LimitedSkillButton::_eventAction)
        .Operation("UpdateInfo", &LimitedSkillButton::UpdateInfo);
}

void LimitedSkillButton::Start() {
    // Goes first, because it finds the reward whose limit UpdateInfo reads below.
    SkillButton::Start();
    events::EventManager::Add<int>(_eventAction, {this, &LimitedSkillButton::UpdateInfo}).AddTo(_disposal);
    // The squads of a finished level go with it without a word, so each level starts with the whole limit.
    events::EventManager::Add(events::LevelEnum::LevelLoaded, {this, [this] { UpdateInfo(0); }}).AddTo(_disposal);
    UpdateInfo(0);
}

void LimitedSkillButton::OnDestroy() {
    _disposal.Dispose();
    SkillButton::OnDestroy();
}

void LimitedSkillButton::ActivateSkill() {
    if (_leftSquads != 0) {
        SkillButton::ActivateSkill();
    }
}

void LimitedSkillButton::UpdateInfo(int currentSquads) {
    const int max = Reward() ? Reward()->Max() : 0;
    // With a limit of 3 and 1 squad out, 2 are left and the label reads 2/3.
    _leftSquads = max - currentSquads;
    if (_skillCountField) {
        _skillCountField->SetText(fmt::format("{}/{}", _leftSquads, max));
    }
}

} // namespace fennick::game
