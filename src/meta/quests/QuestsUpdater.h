#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace fennick::meta {

/// Ticks the quest manager at the configured interval, for as long as the game runs.
class QuestsUpdater final : public Component {
public:
    static void Describe(TypeBuilder<QuestsUpdater>& type);

    /// Before the first scene: makes the updater, kept across loads, when the meta configuration enables quests.
    static void CreateUpdater();

private:
    void OnEnable() override;

    Routine UpdateQuests();
};

} // namespace fennick::meta
