/*
 * Runs the asset checker over two folders and compares its reports with what they should give: no
 * fault for the shipped assets, and a known set of faults for a folder planted with mistakes. The
 * fixtures differ in the asset folders that they give the engine, and share the game's types. The
 * looped sounds that the checker finds also lead to the clips whose ends are compared.
 */
#include "AssetCheck.h"
#include "app/Install.h"
#include "engine/audio/SoundClip.h"
#include "engine/data/Assets.h"
#include "presentation/sound/SoundConfig.h"
#include "support/EngineTest.h"

namespace fennick::app {
namespace {

using namespace testing;

/// The game's types, over the asset folders that a test names.
class AssetCheckTest : public EngineTest {
protected:
    void Install(Engine& engine, TypeRegistry&) override { app::Install(engine); }

    static std::filesystem::path Shipped() { return SourceFolder() / "assets"; }
};

class ShippedAssetsTest : public AssetCheckTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(Shipped()); }

    // Compares the step from the last sample back to the first with the largest step inside the
    // clip. For 0, 5, 9, 4 the largest inner step is 5 and the way back is 4, so it passes; 0, 5,
    // 9 fails, as 9 is more than 5. The clip needs at least one sample and a single channel,
    // because neighbouring values are taken as neighbouring moments.
    static bool JoinsSmoothly(const SoundSamples& samples) {
        const std::vector<std::int16_t>& values = samples.values;
        int largest = 0;
        for (std::size_t i = 1; i < values.size(); ++i) {
            largest = std::max(largest, std::abs(values[i] - values[i - 1]));
        }
        return std::abs(values.front() - values.back()) <= largest;
    }
};

TEST_F(ShippedAssetsTest, EveryFileLoadsAndEveryReferenceLeadsSomewhere) {
    const AssetReport report = CheckAssets(Shipped(), ScanCodeSounds(SourceFolder() / "src"));
    EXPECT_THAT(report.faults, IsEmpty());
    // Has to follow the check, which loads the files and so fills the log.
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "what loading logs is a fault too";
    // A lower bound, so that a wrong or empty folder cannot pass by having nothing to fault.
    EXPECT_GT(report.fileCount, 700);
    // An exact number: adding or removing a recipe means changing it here.
    EXPECT_THAT(report.recipes, SizeIs(8));
    EXPECT_THAT(report.played.keys, IsSupersetOf({"Blast", "MineArm", "MonsterBlow"}));
}

TEST_F(ShippedAssetsTest, LoopsJoinWithoutAClick) {
    // Only the sounds played are wanted from this report. The code's keys are left out here and
    // its looped ones merged in below, so `keys` ends up with the loops of both data and code.
    const AssetReport report = CheckAssets(Shipped(), {});
    std::set<std::string> keys = report.played.loopedKeys;
    keys.merge(ScanCodeSounds(SourceFolder() / "src").loopedKeys);
    EXPECT_THAT(keys, Contains("Rotor"));
    EXPECT_THAT(report.played.loopedClips, Contains("Sounds/Music"));
    const auto& library = Assets::Get().Load<presentation::SoundConfig>("Configs/SoundConfig");
    for (const presentation::SoundEntry& entry : library.GetAllSound()) {
        // A key that nothing is known to loop may end at whatever level it likes.
        if (keys.contains(entry.Key())) {
            for (const Asset<SoundClip>& clip : entry.Clips()) {
                EXPECT_TRUE(JoinsSmoothly(*clip->Samples())) << entry.Key() << ": " << clip->Name();
            }
        }
    }
    // These are asset paths, not sound keys, so they are loaded directly and not looked up in the
    // sound configuration.
    for (const std::string& path : report.played.loopedClips) {
        EXPECT_TRUE(JoinsSmoothly(*Assets::Get().Load<SoundClip>(path).Samples())) << path;
    }
}

/// A folder with one fault of each kind planted in it, searched before the game's own assets.
class BrokenAssetsTest : public AssetCheckTest {
protected:
    void Configure(EngineOptions& options) override {
        // The order matters: both folders have a Configs/SoundConfig, and the planted one must win
        // for the check to read the planted faults.
        options.assetFolders.push_back(Planted());
        options.assetFolders.push_back(Shipped());
    }

    static std::filesystem::path Planted() { return SourceFolder() / "tests/fixtures/BrokenAssets"; }
};

TEST_F(BrokenAssetsTest, EachPlantedFaultIsFoundAndNamesItsFileAndPlace) {
    // "Gong" is in no planted or shipped sound that the check can see, and gives the fault that
    // starts with `src:`. "Click" gives none, which shows that a known key passes.
    const AssetReport report = CheckAssets(Planted(), {.keys = {"Click", "Gong"}});
    TakeErrors();
    // Each pattern is one fault, from the start of its line.
    const std::vector<std::string> expected = {
        R"(Templates/UnknownField.json: at components\[0\].sise: BoxCollider has no such field.*)",
        R"(Templates/UnknownType.json: at components\[0\].type: .*BoxColider.*)",
        R"(Templates/WrongKind.json: at active: expected true or false, found "yes")",
        R"(Templates/MissingModel.json: at components\[0\].mesh: expected the path of an asset that exists.*)",
        R"(Templates/MissingTemplate.json: at children\[0\].template: .*Templates/Nowhere.*)",
        R"(Templates/MissingChild.json: at components\[0\]._sceneObject: expected the path of an object.*)",
        R"(Templates/MissingTarget.json: at components\[0\].Clicked\[0\].target: expected the path of an object.*)",
        R"(Templates/MissingOperation.json: at components\[0\].Clicked\[0\].operation: expected an operation.*)",
        R"(Templates/MissingPart.json: at Flag: its ClipPlayer's clip keys the part "Pole", which is not there)",
        R"(Templates/MissingPart.json: at Flag: its ClipPlayer's clip calls Wave on ".", where no component has it)",
        R"(Templates/UnknownSound.json: at components\[0\]._clipName: expected the key of a sound.*"Ding")",
        R"(UI/DeafGraph.json: at nodes\[3\].EventKey: expected an event that the game or its data raises, found "BaseLoadded")",
        R"(Configs/SoundConfig.json: at _sounds\[1\]: expected at least one of "Clips")",
        R"(src: the code plays "Gong", which no sound in Configs/SoundConfig has)",
        R"(Templates/Truncated.json: .*parse error.*)",
        R"(Sounds/Cut.wav: .*)",
        R"(Sounds/Twice.wav: the path Sounds/Twice is Sounds/Twice.json already, which hides this file)",
        R"(Models/Sketch.txt: nothing loads a .txt file)",
        R"(Configs/LoadingConfig.json: at GameSceneName: expected a scene .*"Nowhere")",
        R"(Configs/QuestsConfig.json: at ScriptablesResourcesPath: Elsewhere/DailyEarnCoins is not .*)",
    };
    std::vector<Matcher<std::string>> matchers;
    // MatchesRegex has to match the whole line, so a pattern without a closing `.*` fixes the text
    // to its very end.
    for (const std::string& pattern : expected) {
        matchers.push_back(MatchesRegex(pattern));
    }
    // Lines and patterns pair one to one in any order, so a missed fault and an unexpected one
    // both fail.
    EXPECT_THAT(report.faults, UnorderedElementsAreArray(matchers));
}

} // namespace
} // namespace fennick::app
