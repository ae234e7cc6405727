/*
 * Checks that the session's configuration and level types read their data and turn down bad
 * values. The fixture puts the shipped assets behind the test's own, so a test that writes nothing
 * sees the shipped files, and one that writes the same path sees its own. Errors in the data
 * surface as DataError when it is read.
 */
#include "SessionFixture.h"
#include "engine/data/Assets.h"
#include "engine/data/DataReader.h"
#include "engine/data/Document.h"
#include "session/game/ApplicationConfig.h"
#include "session/game/GameViewParameters.h"
#include "session/input/InputConfig.h"
#include "session/levels/LevelsConfig.h"

namespace fennick::session {
namespace {

using SessionTypesTest = SessionFixture;

TEST_F(SessionTypesTest, TheShippedConfigurationsLoad) {
    EXPECT_EQ(ApplicationConfig::Instance()->TargetFrameRate(), 60);
    EXPECT_EQ(GameLoopDelaysConfig::Instance()->AfterWin(), 3);
    EXPECT_EQ(GameLoopDelaysConfig::Instance()->AfterLose(), 3);
    EXPECT_EQ(InputConfig::Instance()->Sensetivity(), 1);
    EXPECT_EQ(InputConfig::Instance()->GetType(), ControlType::UpDownSwipe);
    EXPECT_TRUE(LevelsConfig::Instance()->Tutorial().empty());
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(LevelsConfig::Instance()->Main().size(), 1u);
    EXPECT_TRUE(dynamic_cast<const RunnerLevelData*>(LevelsConfig::Instance()->Main()[0].Get()));
}

TEST_F(SessionTypesTest, LevelDataHoldsItsAdditions) {
    // The asset is loaded through its base type, and the "type" field chooses the class that is
    // built. An empty entry and one with a null extension both count as additions, so the list
    // keeps its size of 2.
    WriteAsset("Levels/Plain", R"({"type": "RunnerLevelData", "AdditionsData": [{}, {"ExtensionData": null}]})");
    const auto& level = Assets::Get().Load<LevelDataBase>("Levels/Plain");
    ASSERT_EQ(level.AdditionsData().size(), 2u);
    EXPECT_FALSE(level.AdditionsData()[1].ExtensionData);
}

TEST_F(SessionTypesTest, DelaysAndFrameRatesAreNotNegative) {
    WriteAsset("Configs/GameLoopDelaysConfig", R"({"type": "GameLoopDelaysConfig", "AfterLose": -1})");
    // The file is read on this call, so the error comes from Instance() and not from writing the
    // asset. AfterWin is left out, which leaves the negative AfterLose as the bad value.
    EXPECT_THROW(GameLoopDelaysConfig::Instance(), DataError);
    WriteAsset("Configs/ApplicationConfig", R"({"type": "ApplicationConfig", "TargetFrameRate": -30})");
    EXPECT_THROW(ApplicationConfig::Instance(), DataError);
}

TEST_F(SessionTypesTest, GameViewParametersReadTheirSkyAndFog) {
    const Document document = Document::Parse(
        R"({"Sky": {"Enabled": true}, "Fog": {"Enabled": true, "StartDistance": 5, "EndDistance": 40}})", "view");
    const auto view = DataReader(document, ReadMode::Authored).As<GameViewParameters>();
    EXPECT_TRUE(view.Sky.Enabled);
    EXPECT_TRUE(view.Fog.Enabled);
    EXPECT_EQ(view.Fog.StartDistance, 5);
    EXPECT_EQ(view.Fog.EndDistance, 40);
    // The text is well-formed, so the failure comes from the reader: in the Authored mode a field
    // that the type does not have is an error.
    EXPECT_THROW(DataReader(Document::Parse(R"({"Haze": {}})", "view"), ReadMode::Authored).As<GameViewParameters>(),
                 DataError);
}

} // namespace
} // namespace fennick::session
