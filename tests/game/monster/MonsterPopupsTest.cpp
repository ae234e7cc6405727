#include "../flow/FlowFixture.h"
#include "engine/scene/World.h"
#include "game/damage/Health.h"
#include "game/monster/MonsterAI.h"
#include "game/screens/PopupsManager.h"

namespace fennick::game {
namespace {

using namespace testing;

/// The city flow's end of a level: the first level plays, with a screen whose popups manager opens the shipped
/// result popups, and the monster stands on ground of its own.
class MonsterPopupsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        SpawnGame(R"({"name": "Screen", "components": [{"type": "Canvas"},
            {"type": "GameScreen", "popupsParentToScale": "Popups"},
            {"type": "PopupsManager", "winPopup": "Templates/UI/WinPopup", "losePopup": "Templates/UI/LosePopup"}],
            "children": [{"name": "Popups"}]},)",
                  R"("popupsManager": "Screen#PopupsManager",)");
        Settle();
        Spawn(R"({"name": "Ground", "layer": "Ground", "components": [
            {"type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]},
            {"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground"]}]})");
        _monster = Spawn(R"({"template": "Templates/Monsters/Monkey"})").Require<MonsterAI>();
        _manager = _game->Owner().FindChild("Screen")->Require<PopupsManager>();
    }

    static int Count(std::string_view name) {
        int count = 0;
        World::Get().ForEach(Search::All, [&](SceneObject& object) { count += object.Name() == name ? 1 : 0; });
        return count;
    }

    Handle<MonsterAI> _monster;
    Handle<PopupsManager> _manager;
};

TEST_F(MonsterPopupsTest, TheWinPopupOpensOnceTheDeathClipHasRun) {
    Step();
    _monster->GetHealth().DealDamage(_monster->GetHealth().GetMaxValue());
    RunFor(2.2);
    EXPECT_FALSE(_manager->IsOpened()) << "the clip runs 2.3 s";
    RunFor(0.3);
    EXPECT_TRUE(_manager->IsOpened());
    RunFor(0.5);
    EXPECT_EQ(Count("WinPopup"), 1);
    EXPECT_EQ(Count("LosePopup"), 0);
}

TEST_F(MonsterPopupsTest, TheLosePopupOpensOnceTheVictoryRoarHasRun) {
    // Nothing to smash: the first roar, then at once the victory roar.
    RunFor(2.2 + 2.1);
    EXPECT_EQ(_monster->GetCurrentActionType(), MONSTER_ACTION_TYPE::MONSTER_WIN);
    EXPECT_FALSE(_manager->IsOpened());
    RunFor(0.4);
    EXPECT_TRUE(_manager->IsOpened());
    RunFor(0.5);
    EXPECT_EQ(Count("LosePopup"), 1);
    EXPECT_EQ(Count("WinPopup"), 0);
}

} // namespace
} // namespace fennick::game
