/*
 * Checks the two skin systems. SkinsManager keeps opened and selected skins by index and finds the
 * look that fits the visual in use, while PlayerSkins shows parts of a scene by container ID. The
 * fixture writes the visuals, skins and config before a test first uses the manager, because that
 * first use saves the start state. Tests then compare the manager's answers with the raw save, and
 * Restart shows what was really stored.
 */
#include "../MetaTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "meta/skins/PlayerSkins.h"
#include "meta/skins/SkinVariant.h"
#include "meta/skins/SkinsManager.h"
#include "persistence/saving/SaveManager.h"
#include "persistence/stats/GlobalParameters.h"
#include "presentation/visual/VisualManager.h"

namespace fennick::meta {
namespace {

using namespace testing;
using persistence::GlobalParameters;
using persistence::SaveManager;
using presentation::VisualData;
using presentation::VisualManager;

/// Three skins, each with a day and a night look, and a stray skin that no entry holds.
class SkinsTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        WriteCurrency("Coins", "Currency");
        WriteAsset("Visuals/Day", R"({"type": "VisualData"})");
        WriteAsset("Visuals/Night", R"({"type": "VisualData"})");
        // A known visual for which no entry has a skin; the tests of failed lookups need it.
        WriteAsset("Visuals/Dusk", R"({"type": "VisualData"})");
        WriteAsset("Configs/VisualConfig", R"({"type": "VisualConfig",
            "_allVisualVatiantsInGame": ["Visuals/Day", "Visuals/Night", "Visuals/Dusk"],
            "_selectedFromStart": "Visuals/Day"})");
        std::string entries;
        // The order sets the indices: Red 0, Green 1, Blue 2. The day and night looks of a colour
        // share one entry and so one index.
        for (const char* name : {"Red", "Green", "Blue"}) {
            for (const char* visual : {"Day", "Night"}) {
                WriteAsset(fmt::format("Skins/{}{}", name, visual), R"({"type": "SkinData",
                    "ShopDefaultPrice": {"type": "CurrencyPrice", "Currency": "Currencies/Coins", "Count": 5}})");
            }
            entries += fmt::format(R"({}{{"SkinVariantsByVisual": [
                {{"Visual": "Visuals/Day", "Skin": "Skins/{}Day"}},
                {{"Visual": "Visuals/Night", "Skin": "Skins/{}Night"}}]}})",
                                   entries.empty() ? "" : ", ", name, name);
        }
        WriteAsset("Skins/Stray", R"({"type": "SkinData"})");
        // StartIndex is virtual and is called from SetUp, when the object is fully built, so a
        // derived fixture's value reaches the config.
        WriteAsset("Configs/SkinsConfig", fmt::format(R"({{"type": "SkinsConfig", "UnlockFromStartIndex": {},
            "UnlockedSkinsByGameProgress": [{}]}})",
                                                      StartIndex(), entries));
    }

    virtual int StartIndex() const { return 0; }

    static SkinsConfig& Config() { return SkinsManager::Config(); }
    static Asset<SkinData> Skin(std::string_view name) { return &Load<SkinData>(fmt::format("Skins/{}", name)); }
    static Asset<VisualData> Visual(std::string_view name) {
        return &Load<VisualData>(fmt::format("Visuals/{}", name));
    }

    static SkinsManager::SaveData Saved() {
        // Reads the save itself and not the manager's cache, so it shows what was written. With no
        // key it yields a default SaveData.
        return SaveManager::Load(SkinsManager::SaveDataKey, SkinsManager::SaveData());
    }
};

// Starts on the last skin, so a start index that was ignored would show up as 0.
class SkinsFromTwoTest : public SkinsTest {
protected:
    int StartIndex() const override { return 2; }
};

TEST_F(SkinsFromTwoTest, FirstUseWritesTheStartSkinOpenAndSelected) {
    EXPECT_FALSE(SaveManager::HasKey("Skins"));
    // This first question is what writes the save; the key was absent a line earlier.
    EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
    EXPECT_FALSE(SkinsManager::IsSkinOpen(0));
    const SkinsManager::SaveData saved = Saved();
    EXPECT_THAT(saved.OpenedIndexes, ElementsAre(2));
    EXPECT_EQ(saved.NextItemProgress, 0);
    EXPECT_EQ(saved.SelectedIndex, 2);
    // Index 2 is Blue, and Day is the visual selected from the start.
    EXPECT_EQ(SkinsManager::SelectedSkin(), Skin("BlueDay"));

    // What is saved outlives the run; the cache does not hide it.
    SkinsManager::OpenSkin(0);
    SkinsManager::SetNextSkinProgress(0.5f);
    Restart();
    EXPECT_TRUE(SkinsManager::IsSkinOpen(0));
    EXPECT_EQ(SkinsManager::NextSkinProgress(), 0.5f);
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
}

TEST_F(SkinsTest, OpeningCountsEachSkinOnce) {
    // The index need not belong to an entry: 5 is stored although the config has three. The 0
    // before it is the start skin.
    SkinsManager::OpenSkin(5);
    EXPECT_THAT(Saved().OpenedIndexes, ElementsAre(0, 5));
    // A skin that is open already is not written again.
    SaveManager::DeleteKey(SkinsManager::SaveDataKey);
    // With the key deleted, a new write would bring it back. The manager still knows the skin from
    // its cache.
    SkinsManager::OpenSkin(5);
    EXPECT_FALSE(SaveManager::HasKey(SkinsManager::SaveDataKey));
    EXPECT_TRUE(SkinsManager::IsSkinOpen(5));
    EXPECT_FALSE(SkinsManager::IsAllSkinOpened(3));
    // The next real change saves the whole cached list, so 0 and 5 return along with 1. Three
    // opened indices satisfy IsAllSkinOpened(3), where two did not.
    SkinsManager::OpenSkin(1);
    EXPECT_THAT(Saved().OpenedIndexes, ElementsAre(0, 5, 1));
    EXPECT_TRUE(SkinsManager::IsAllSkinOpened(3));
}

TEST_F(SkinsTest, LookupsFollowTheVisualVariantInUse) {
    EXPECT_THAT(Config().GetAllSkins(), ElementsAre(Skin("RedDay"), Skin("GreenDay"), Skin("BlueDay")));
    EXPECT_EQ(Config().GetSkin(1), Skin("GreenDay"));
    // Lookups without a visual use the selected one at the time of the call, so the same config
    // now gives the night looks.
    VisualManager::SetSelectedVisual(Visual("Night"));
    EXPECT_THAT(Config().GetAllSkins(), ElementsAre(Skin("RedNight"), Skin("GreenNight"), Skin("BlueNight")));
    EXPECT_EQ(Config().GetSkin(2), Skin("BlueNight"));
    // A visual passed in wins over the selected one: Night is in use, yet the day look comes back.
    EXPECT_EQ(Config().GetSkin(0, Visual("Day")), Skin("RedDay"));
    // A skin's index is its entry's, whichever look it is.
    EXPECT_EQ(Config().GetSkinIndex(Skin("GreenDay")), 1);
    EXPECT_EQ(Config().GetSkinIndex(Skin("BlueNight")), 2);
}

TEST_F(SkinsTest, MissesAreReportedByName) {
    // The matcher calls what it is given, so each lookup is wrapped in a lambda. The messages
    // carry the asset's name without its folder.
    EXPECT_THAT([] { Config().GetSkinIndex(Skin("Stray")); },
                ThrowsMessage<ArgumentError>(StrEq("Skin not found: Stray")));
    EXPECT_THAT([] { Config().GetSkin(0, Visual("Dusk")); },
                ThrowsMessage<ArgumentError>(StrEq("Visual not found: Dusk")));
    EXPECT_THAT([] { Config().GetAllSkins(Visual("Dusk")); },
                ThrowsMessage<ArgumentError>(StrEq("Visual not found: Dusk")));
    // Three entries end at index 2, so 3 is the first index out of range.
    EXPECT_THAT([] { Config().GetSkin(3); }, Throws<ArgumentError>());
    // The fixture's entries hold just their skins, and asking such an entry whether it is unlocked
    // throws.
    EXPECT_THROW(Config().UnlockedSkinsByGameProgress()[0].IsUnlocked(), InvalidOperationError);
}

TEST_F(SkinsTest, TheUnlockRewardOpensItsSkin) {
    UnlockSkin reward;
    // The night look is given while Day is in use; the reward still opens index 1, since opening
    // goes by entry.
    reward.SetSkinData(Skin("GreenNight"));
    EXPECT_TRUE(reward.IsLocked());
    reward.TakeReward();
    EXPECT_FALSE(reward.IsLocked());
    EXPECT_TRUE(SkinsManager::IsSkinOpen(1));

    // The same reward object now answers for Red, the start skin, which is open without any reward
    // taken.
    reward.SetSkinData(Skin("RedDay"));
    EXPECT_FALSE(reward.IsLocked());
}

TEST_F(SkinsTest, SelectingShowsOnlyTheSelectedSkinsObjects) {
    SceneObject& red = Spawn(R"({"components": [{"type": "SkinVariant", "_attachedSkin": "Skins/RedDay"}]})");
    SceneObject& blue = Spawn(R"({"components": [{"type": "SkinVariant", "_attachedSkin": "Skins/BlueDay"}]})");
    // The variants set their visibility once a step has run. Red is shown because index 0 is the
    // start selection.
    Step();
    EXPECT_TRUE(red.IsActive());
    EXPECT_FALSE(blue.IsActive());

    SkinSelect select;
    select.Skin = Skin("BlueDay");
    EXPECT_FALSE(select.IsSelected());
    // No Step follows: the variants react to the change of selection within the call.
    select.Select();
    EXPECT_TRUE(select.IsSelected());
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
    EXPECT_FALSE(red.IsActive());
    EXPECT_TRUE(blue.IsActive());

    // A destroyed variant no longer listens.
    Destroy(red);
    Step();
    // Selecting Red again hides Blue, and the notice must not reach the destroyed red object.
    SkinsManager::SetSelectedSkinIndex(0);
    EXPECT_FALSE(blue.IsActive());
}

class PlayerSkinsTest : public SkinsTest {
protected:
    void SetUp() override {
        // The base setup comes first because the skins' own assets and config are needed here too.
        SkinsTest::SetUp();
        WriteAsset("Materials/Shiny", R"({"type": "Material", "color": "#ff0000"})");
    }

    /// Containers 10, 11 and 12, of which 11 is locked; each shows one part, hidden at first.
    PlayerSkins& SpawnChooser() {
        std::string parts;
        std::string containers;
        for (int id = 10; id <= 12; ++id) {
            // Each part begins with ", ", and the first two characters are cut off when the scene
            // is put together. The containers instead leave the comma out for ID 10.
            parts += fmt::format(
                R"(, {{"name": "Part{}", "active": false, "components": [{{"type": "MeshRenderer"}}]}})", id);
            // A container names its part twice, once as an object to show and once, with
            // "#MeshRenderer", as the renderer that takes the material.
            containers += fmt::format(R"({}{{"ID": {}, "isStartLocked": {}, "skinPack": [{{"go": "Part{}",
                "renderer": "Part{}#MeshRenderer", "material": "Materials/Shiny"}}]}})",
                                      id == 10 ? "" : ", ", id, id == 11, id, id);
        }
        SceneObject& root = Spawn(fmt::format(R"({{"name": "Chooser", "components": [{{"type": "PlayerSkins",
            "containers": [{}], "allDeactivateObjects": ["Part10", "Part11", "Part12"]}}],
            "children": [{}]}})",
                                              containers, parts.substr(2)));
        return root.Require<PlayerSkins>();
    }

    static SceneObject& Part(const PlayerSkins& chooser, int id) {
        return *chooser.Owner().FindChild(fmt::format("Part{}", id));
    }
};

TEST_F(PlayerSkinsTest, AnUnknownSavedSkinFallsBackToTheFirst) {
    // No container has ID 99. The chooser then takes the first one and also writes its ID, 10,
    // back to the saved parameter.
    GlobalParameters::SetSkinID(99);
    PlayerSkins& chooser = SpawnChooser();
    Step();
    EXPECT_EQ(GlobalParameters::SkinID(), 10);
    EXPECT_EQ(chooser.SelectedIndex(), 0);
    EXPECT_TRUE(Part(chooser, 10).IsActive());
    // The choice wraps at both ends: back from index 0 leads to 2, and forward from 2 leads to 0.
    chooser.PreviousSkin();
    EXPECT_EQ(chooser.SelectedIndex(), 2);
    EXPECT_EQ(GlobalParameters::SkinID(), 12);
    // The chosen skin is on show, the one before is not.
    EXPECT_TRUE(Part(chooser, 12).IsActive());
    EXPECT_FALSE(Part(chooser, 10).IsActive());
    chooser.NextSkin();
    EXPECT_EQ(chooser.SelectedIndex(), 0);
}

TEST_F(PlayerSkinsTest, ALockedSkinIsOnlyPreviewed) {
    PlayerSkins& chooser = SpawnChooser();
    Step();
    // Moving onto a locked container changes the index and the visible part, but the saved ID
    // stays 10.
    chooser.NextSkin();
    EXPECT_EQ(chooser.SelectedIndex(), 1);
    EXPECT_EQ(GlobalParameters::SkinID(), 10);
    SceneObject& part = Part(chooser, 11);
    EXPECT_TRUE(part.IsActive());
    EXPECT_FALSE(Part(chooser, 10).IsActive());
    // Its own copy of the part's material.
    const Asset<Material> shown = part.Require<MeshRenderer>().GetMaterial();
    ASSERT_TRUE(shown);
    // A different object with the same colour, so a change to the shown material would leave the
    // shared asset as it was.
    EXPECT_NE(shown.Get(), &Load<Material>("Materials/Shiny"));
    EXPECT_EQ(shown->color, Load<Material>("Materials/Shiny").color);

    // Opened through the store, it is worn.
    SaveManager::Save("SKIN_LOCKED_11", std::string("False"));
    chooser.UpdateSelected();
    EXPECT_EQ(GlobalParameters::SkinID(), 11);
    // GetSkinData also returns the position through its argument; starting from -1 shows that it
    // was really set.
    int index = -1;
    EXPECT_EQ(chooser.GetSkinData(index).ID, 11);
    EXPECT_EQ(index, 1);
}

TEST_F(PlayerSkinsTest, NoContainersIsAnError) {
    Spawn(R"({"components": [{"type": "PlayerSkins"}]})");
    // The missing containers are reported as a logged error, and the step itself still completes.
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no skin containers")));
}

} // namespace
} // namespace fennick::meta
