/*
 * Plays two levels in a row through their cut scenes and checks when the monster comes, its type
 * and its health. The fixture writes five minimal levels and notes, through events, when a level
 * has loaded and when its cut scene has ended. PlayCutScene compares those notes, so the handlers
 * are added before the game is spawned. A win and a stay at the base lie between the two levels.
 */
#include "../flow/FlowFixture.h"
#include "engine/core/Time.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventManager.h"
#include "game/damage/Health.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterSpawner.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;

/// Levels of the real flow, each with the shipped monster spawner.
class MonsterLevelsTest : public FlowFixture {
protected:
    void Configure(EngineOptions& options) override {
        FlowFixture::Configure(options);
        for (const char* name : {"Level1", "Level2", "Level3", "Level4", "Level5"}) {
            // Doubled braces are fmt's escapes for literal ones, so the name is all that gets
            // filled in. The ground box is 1 high and centred at -0.5, which puts its top at y =
            // 0.
            WriteAsset(std::string("Levels/") + name, fmt::format(R"({{"name": "{}",
                "components": [{{"type": "Level", "helicopterSpawnPosTrans": "HelicopterSpawn",
                                 "MonsterSpawner": "MonsterSpawner#MonsterSpawner"}}],
                "children": [{{"name": "HelicopterSpawn"}},
                    {{"name": "Ground", "layer": "Ground", "components": [
                        {{"type": "BoxCollider", "size": [60, 1, 60], "center": [0, -0.5, 0]}},
                        {{"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground"]}}]}},
                    {{"name": "MonsterSpawner", "template": "Templates/Game/MonsterSpawner"}}]}})",
                                                                  name));
        }
    }

    void SetUp() override {
        FlowFixture::SetUp();
        EventManager::Add(LevelEnum::LevelLoaded, [this] { _loadedAt = Time::Get().Now(); }).AddTo(_disposal);
        EventManager::Add(LevelEnum::CutSceneEnded, [this] {
            ++_cutScenesEnded;
            _endedAt = Time::Get().Now();
        }).AddTo(_disposal);
    }

    void TearDown() override {
        // The handlers capture this fixture, so they go before the base takes the flow down.
        _disposal.Dispose();
        FlowFixture::TearDown();
    }

    /// Plays the level through its cut scene and gives its monster.
    MonsterAI& PlayCutScene() {
        Settle();
        // Zeroed on each call, so that the second level does not count the first one's cut scene.
        _cutScenesEnded = 0;
        RunFor(4.5);
        EXPECT_EQ(_cutScenesEnded, 1);
        EXPECT_NEAR(_endedAt - _loadedAt, 4, 3 * FrameSeconds);
        const Handle<MonsterAI> monster = _game->GetCurrentLevel()->MonsterAI();
        EXPECT_TRUE(monster);
        return *monster;
    }

    events::EventDisposal _disposal;
    int _cutScenesEnded = 0;
    double _loadedAt = 0;
    double _endedAt = 0;
};

TEST_F(MonsterLevelsTest, TheFirstLevelBringsTuvvyAndTheNextAnotherWithTheSetupsHealth) {
    SpawnGame();
    MonsterAI& first = PlayCutScene();
    EXPECT_EQ(MonsterSpawner::LastMonsterType(), MonsterType::Tuvvy);
    EXPECT_EQ(first.GetHealth().GetMaxValue(), 100);
    EXPECT_EQ(first.GetHealth().GetCurrentValue(), 100);

    _handler->LoadPlayerBase();
    _handler->SendLevelCompleteActions(LevelResult::Win, "player win", "");
    Settle();
    _handler->LaunchNextLevel();
    MonsterAI& second = PlayCutScene();
    // The choice is random here but avoids the type that came last, so the check holds for
    // whichever type is drawn.
    EXPECT_NE(MonsterSpawner::LastMonsterType(), MonsterType::Tuvvy);
    EXPECT_EQ(second.GetHealth().GetMaxValue(), 200);
}

} // namespace
} // namespace fennick::game
