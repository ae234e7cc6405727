/*
 * Checks how the look in use is picked, stored and announced, and how scene objects and the sky
 * follow it. The fixture writes a save config, four looks and a visual config before the base
 * set-up runs; a test that rewrites the visual config then calls Restart() before it looks at the
 * result. The choice is saved under VisualManager::SaveKey as a zero-based place in the configured
 * list, so the numbers expected below are list positions, and a place outside the list falls back
 * on the start look.
 */
#include "presentation/visual/VisualManager.h"
#include "engine/data/Assets.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/PresentationTypes.h"
#include "presentation/visual/SkyboxHandler.h"
#include "presentation/visual/VisualVariant.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;
using persistence::SaveManager;

class VisualManagerTest : public EngineTest {
protected:
    void SetUp() override {
        WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig"})");
        // Storm gets a file like the others but stays out of the default list, which gives the
        // tests a look that exists and yet is not offered.
        for (const char* look : {"Day", "Night", "Dusk", "Storm"}) {
            WriteAsset(fmt::format("Looks/{}", look), R"({"type": "VisualData"})");
        }
        UseLooks(R"(["Looks/Day", "Looks/Night", "Looks/Dusk"])", "Looks/Day");
        EngineTest::SetUp();
    }

    void Install(Engine&, TypeRegistry& types) override {
        persistence::RegisterTypes(types);
        RegisterTypes(types);
    }

    void UseLooks(std::string_view list, std::string_view start) {
        // Doubled braces come out of fmt::format as single ones. The list goes in without quotes
        // because it is a JSON array already, while the start look is a bare name that gets its
        // quotes here.
        WriteAsset("Configs/VisualConfig", fmt::format(R"({{"type": "VisualConfig", "_allVisualVatiantsInGame": {},
                       "_selectedFromStart": "{}"}})",
                                                       list, start));
    }

    static Asset<VisualData> Look(std::string_view name) {
        return Assets::Get().Find<VisualData>(fmt::format("Looks/{}", name));
    }

    static std::string Selected() { return VisualManager::SelectedVisual()->Name(); }
};

TEST_F(VisualManagerTest, WithNothingSavedTheStartLookIsInUseAndTheNextIsTheListsSecond) {
    struct Case {
        const char* list;
        const char* start;
        const char* next;
    };
    // Storm is in neither of the lists it starts from, yet it is in use until the first step. That
    // step counts from place 0: with three looks it gives place 1, Night, and with one look it
    // comes round to Day.
    for (const auto& [list, start, next] : {Case{R"(["Looks/Day", "Looks/Night", "Looks/Dusk"])", "Storm", "Night"},
                                            Case{R"(["Looks/Day"])", "Storm", "Day"},
                                            Case{R"(["Looks/Day", "Looks/Night", "Looks/Dusk"])", "Dusk", "Day"}}) {
        UseLooks(list, fmt::format("Looks/{}", start));
        Restart();
        // The previous round's NextVisual() saved a place, and the configured start look counts
        // only while no usable place is saved.
        SaveManager::DeleteKey(VisualManager::SaveKey);
        EXPECT_EQ(Selected(), start);
        VisualManager::NextVisual();
        EXPECT_EQ(Selected(), next) << list << " " << start;
    }
}

TEST_F(VisualManagerTest, ASelectionIsSavedAndAnnouncedEvenWhenNothingChanges) {
    std::vector<std::string> announced;
    SceneObject& listener = Spawn("{}");
    VisualManager::OnChangeVisual().Add({&listener, [&](const VisualData& look) { announced.push_back(look.Name()); }});
    VisualManager::SetSelectedVisual(Look("Dusk"));
    VisualManager::SetSelectedVisual(Look("Dusk"));
    // Dusk is third in the list, hence 2. The fallback of -1 is no place in a list, so a missing
    // entry cannot pass for a saved one.
    EXPECT_EQ(SaveManager::Load(VisualManager::SaveKey, -1), 2);
    // Place 2 is the last of three, so the next one wraps round to 0, Day.
    VisualManager::NextVisual();
    EXPECT_THAT(announced, ElementsAre("Dusk", "Dusk", "Day"));

    // Storm can be loaded but is not in the configured list, so selecting it throws. The two
    // checks after this show that the refusal comes before anything is changed or announced.
    EXPECT_THAT([] { VisualManager::SetSelectedVisual(Look("Storm")); },
                ThrowsWith<ArgumentError>("Виузал Storm не задан в конфигах как используемый в игре!"));
    EXPECT_EQ(Selected(), "Day");
    EXPECT_THAT(announced, SizeIs(3));
}

TEST_F(VisualManagerTest, ASavedPlaceThatTheListNoLongerHasGivesTheStartLook) {
    // The list has places 0 to 2, so 7 points at nothing: the start look Day is used, and the next
    // step gives Night at place 1 instead of counting on from 7.
    SaveManager::Save(VisualManager::SaveKey, 7);
    EXPECT_EQ(Selected(), "Day");
    VisualManager::NextVisual();
    EXPECT_EQ(Selected(), "Night");

    // With an empty list a step still saves place 1, but no look is there, so the start look stays
    // in use.
    UseLooks("[]", "Looks/Storm");
    Restart();
    EXPECT_EQ(Selected(), "Storm");
    VisualManager::NextVisual();
    EXPECT_EQ(SaveManager::Load(VisualManager::SaveKey, -1), 1);
    EXPECT_EQ(Selected(), "Storm");
}

TEST_F(VisualManagerTest, OnlyTheObjectsOfTheLookInUseAreActive) {
    SceneObject& world = Spawn(R"({"components": [{"type": "VisualSwitcher"}], "children": [
        {"name": "Day", "components": [{"type": "VisualVariant", "_visual": "Looks/Day"}]},
        {"name": "Night", "components": [{"type": "VisualVariant", "_visual": "Looks/Night"}]},
        {"name": "Dusk", "components": [{"type": "VisualVariant", "_visual": "Looks/Dusk"}]}]})");
    const auto active = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < world.ChildCount(); ++i) {
            if (world.Child(i).IsActive()) {
                names.push_back(world.Child(i).Name());
            }
        }
        return names;
    };
    Step();
    EXPECT_THAT(active(), ElementsAre("Day"));
    // The variants are expected to follow the switch at once, with no Step() in between.
    world.Require<VisualSwitcher>().Switch();
    EXPECT_THAT(active(), ElementsAre("Night"));

    // From Night the two calls pass through Dusk, whose object is gone by then, and wrap round to
    // Day. A variant that has been destroyed must not disturb the switches that follow.
    Destroy(world.Child(2));
    Step();
    VisualManager::NextVisual();
    VisualManager::NextVisual();
    EXPECT_THAT(active(), ElementsAre("Day"));
}

TEST_F(VisualManagerTest, AnUnlockableLookKeepsItsProgressUnderItsId) {
    WriteAsset("Looks/Snow", R"({"type": "UnlockableVisualData", "ID": "snow", "IsLockedAtStart": true})");
    auto& snow = Assets::Get().Load<UnlockableVisualData>("Looks/Snow");
    EXPECT_TRUE(snow.IsLocked());
    // The JSON leaves this field out, so 8 is the default.
    EXPECT_EQ(snow.levelsToUnlock, 8);
    snow.SetIsLocked(false);
    // The raw key and text are checked because they are the stored format: with another key or
    // spelling, progress that players have already saved would no longer be found.
    EXPECT_EQ(SaveManager::LoadRaw("snow_locked"), "False");
    EXPECT_FALSE(snow.IsLocked());
    snow.SetProgress(3);
    EXPECT_EQ(SaveManager::LoadRaw("PROGRESS_SELECTED_snow"), "3");
    // Reads "-1" as long as no look has been selected.
    EXPECT_EQ(UnlockableVisualData::CurrentSelectedID(), "-1");
    UnlockableVisualData::SetCurrentSelectedID("snow");
    EXPECT_EQ(SaveManager::LoadRaw("STATIC_Selected_ID_InProgress"), "snow");

    WriteAsset("Looks/Bad", R"({"type": "UnlockableVisualData", "levelsToUnlock": -1})");
    EXPECT_THAT([] { Assets::Get().Find<UnlockableVisualData>("Looks/Bad"); }, ThrowsWith<DataError>("levelsToUnlock"));
}

TEST_F(VisualManagerTest, TheSkyGetsACopyOfTheLooksMaterial) {
    WriteAsset("Skies/Dawn", R"({"type": "SkyMaterial", "zenith": "#ff0000"})");
    WriteAsset("Skies/Own", R"({"type": "SkyMaterial"})");
    SceneObject& camera = Spawn(R"({"components": [{"type": "CameraSky", "material": "Skies/Own"},
        {"type": "SkyboxHandler", "_skybox": "#CameraSky"}]})");
    auto& handler = camera.Require<SkyboxHandler>();
    auto& sky = camera.Require<CameraSky>();
    const Asset<SkyMaterial> dawn = Assets::Get().Find<SkyMaterial>("Skies/Dawn");
    const Asset<SkyMaterial> own = Assets::Get().Find<SkyMaterial>("Skies/Own");

    // While disabled, the handler ignores the material it is given: the camera keeps its own and
    // the handler holds none.
    handler.Init({.Enabled = false, .Material = dawn});
    EXPECT_EQ(sky.material, own);
    EXPECT_FALSE(handler.Material());
    // Enabled without a material, the handler takes up the one that the camera already has, and
    // makes no copy.
    handler.Init({.Enabled = true});
    EXPECT_EQ(handler.Material(), own);

    handler.Init({.Enabled = true, .Material = dawn});
    ASSERT_TRUE(sky.material);
    // Another asset with equal contents, shared by the camera and the handler.
    EXPECT_NE(sky.material, dawn);
    EXPECT_EQ(sky.material, handler.Material());
    EXPECT_EQ(sky.material->zenith, dawn->zenith);
    // Blue goes into the copy only. Dawn must still be red, or a change to one sky would spread to
    // whatever else uses that asset.
    sky.material->zenith = Color(0, 0, 1);
    EXPECT_EQ(dawn->zenith, Color(1, 0, 0));
    handler.SetMaterial({});
    EXPECT_EQ(sky.material, handler.Material());
}

} // namespace
} // namespace fennick::presentation
