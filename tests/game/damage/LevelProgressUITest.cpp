/*
 * Checks that a row of progress images follows a level's key buildings. The fixture writes a level
 * with three of them, and the test puts up four images before the game starts, so the images are
 * already there when the level loads. It then damages one building, invokes the destroyed event
 * and reads back which images are still enabled.
 */
#include "game/damage/LevelProgressUI.h"

#include "../flow/FlowFixture.h"
#include "engine/canvas/Image.h"
#include "events/channel/EventKeys.h"
#include "game/city/Building.h"
#include "game/flow/Level.h"

namespace fennick::game {
namespace {

using namespace testing;

class LevelProgressUITest : public FlowFixture {
protected:
    void Configure(EngineOptions& options) override {
        FlowFixture::Configure(options);
        std::string keys;
        for (int i = 0; i < 3; ++i) {
            // The comma goes before each object but the first, so the three join into one valid
            // JSON list. Doubled braces are how fmt writes a literal one.
            keys += fmt::format(R"({}{{"name": "Key{}", "components": [{{"type": "Health"}},
                {{"type": "KeyBuilding", "health": "#Health", "IsKeyBuilding": true}}]}})",
                                i == 0 ? "" : ",", i);
        }
        WriteAsset("Levels/Level1", fmt::format(R"({{"name": "Level1",
            "components": [{{"type": "Level", "helicopterSpawnPosTrans": "HelicopterSpawn",
                             "KeyBuildings": ["Key0", "Key1", "Key2"]}}],
            "children": [{{"name": "HelicopterSpawn"}}, {}]}})",
                                                keys));
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < _points->ChildCount(); ++i) {
            shown.push_back(_points->Child(i).Require<Image>().IsEnabled());
        }
        return shown;
    }

    Handle<SceneObject> _points;
};

TEST_F(LevelProgressUITest, EachImageStandsForAKeyBuildingStillStandingAndALoadedLevelShowsThemAll) {
    _points = &Spawn(R"({"name": "Progress", "components": [{"type": "Canvas"},
            {"type": "LevelProgressUI", "_completePoints": ["A#Image", "B#Image", "C#Image", "D#Image"]}],
        "children": [{"name": "A", "components": [{"type": "Image"}]}, {"name": "B", "components": [{"type": "Image"}]},
                     {"name": "C", "components": [{"type": "Image"}]}, {"name": "D", "components": [{"type": "Image"}]}]})");
    // Switched off by hand before the game exists, so the all-true check below proves that loading
    // a level turns images on.
    _points->Child(1).Require<Image>().SetEnabled(false);
    Step();
    SpawnGame();
    Settle();
    ASSERT_TRUE(_game->GetCurrentLevel());
    EXPECT_THAT(Shown(), ElementsAre(true, true, true, true));

    const auto& keys = _game->GetCurrentLevel()->KeyBuildings();
    ASSERT_THAT(keys, SizeIs(3));
    keys[1]->GetHealth().DealDamage(10);
    events::EventManager::Invoke(events::LevelEnum::KeyBuildingDestroyed);
    // Building 1 fell, so image 1 is off. Image 3 has no building at its index, since there are
    // three for four images, and keeps its state.
    EXPECT_THAT(Shown(), ElementsAre(true, false, true, true)) << "an image beyond the key buildings is left alone";
}

} // namespace
} // namespace fennick::game
