/*
 * Makes one scene object that outlives scene loads, whose routine waits, measures the game time
 * gone by and passes it to the quest manager.
 */
#include "meta/quests/QuestsUpdater.h"

#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/scene/World.h"
#include "meta/economic/currencies/MetaGameConfig.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestsConfig.h"

namespace fennick::meta {

void QuestsUpdater::Describe(TypeBuilder<QuestsUpdater>& type) {
    type.Namespace("Core.Meta.Quests");
}

void QuestsUpdater::CreateUpdater() {
    const Asset<MetaGameConfig> config = MetaGameConfig::Instance();
    if (!config || !config->EnableQuests()) {
        return;
    }
    SceneObject& host = World::Get().Create("Quests Updater");
    host.Add<QuestsUpdater>();
    World::Get().KeepAcrossLoads(host);
}

void QuestsUpdater::OnEnable() {
    StartRoutine(UpdateQuests());
}

Routine QuestsUpdater::UpdateQuests() {
    double last = 0;
    while (true) {
        // The interval is read anew each round, so a changed value counts from the next wait.
        co_await Seconds(QuestsConfig::Instance()->UpdateQuestsTime);
        const double now = Time::Get().Now();
        // The measured time is passed, not the interval, so a late wake-up loses nothing.
        // Subtracting as doubles keeps small steps exact before the narrowing.
        QuestManager::Tick(static_cast<float>(now - last));
        last = now;
    }
}

} // namespace fennick::meta
