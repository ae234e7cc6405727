/*
 * Runs the playtest program without a display and checks its exit code, its printed figures and
 * the screenshots it leaves. Some tests play a single scene with timed taps, others let an
 * automatic player fight battles in the whole game, on sound or deliberately damaged files. Scene
 * runs advance 60 frames per second of play, and a screenshot is named after its frame, so times
 * in the commands turn into file names in the checks. ColorAt() and JsonLines() turn pictures and
 * output into values to compare.
 */
#include "platform/store/Database.h"
#include "programs/Program.h"
#include "support/EngineTest.h"
#include "support/Environment.h"

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <sstream>

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::Not;

/// As 0xRRGGBB, at a point with y down.
int ColorAt(const std::filesystem::path& png, Vector2Int point) {
    Vector2Int size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(png.c_str(), &size.x, &size.y, nullptr, 3), stbi_image_free);
    // A missing or unreadable picture gives -1, which no colour equals. Two missing pictures do
    // equal each other, so a check that two points differ fails as well.
    if (!pixels) {
        return -1;
    }
    // Three bytes per pixel, rows from the top. In a picture 90 wide, point (10, 150) starts at
    // byte 3 * (150 * 90 + 10) = 40530. The point must lie inside the picture, as it is not
    // checked.
    const stbi_uc* pixel = pixels.get() + 3 * (point.y * size.x + point.x);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

/// The lines of the output that are JSON objects, in order.
std::vector<nlohmann::json> JsonLines(const std::string& output) {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        // Other output is skipped, but a line that starts with a brace and is not valid JSON
        // throws and so fails the test.
        if (line.starts_with('{')) {
            lines.push_back(nlohmann::json::parse(line));
        }
    }
    return lines;
}

/// A first line with the time to the first frame, then the battles' lines with their costs.
void ExpectSaneFigures(const std::vector<nlohmann::json>& lines) {
    // Stops here if there is nothing to read, since the next line takes the first element.
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(lines[0].at("start_ms").get<double>(), 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const nlohmann::json& battle = lines[i];
        const nlohmann::json& frame = battle.at("frame_ms");
        const double mean = frame.at("mean");
        EXPECT_GT(mean, 0) << battle;
        EXPECT_LE(mean, frame.at("max").get<double>()) << battle;
        EXPECT_LE(frame.at("p99").get<double>(), frame.at("max").get<double>()) << battle;
        // The libraries' time lies inside the frames'.
        EXPECT_GT(battle.at("library_ms").get<double>(), 0) << battle;
        // Compared with the mean, so this figure too is a time per frame and not the total of a
        // battle.
        EXPECT_LE(battle.at("library_ms").get<double>(), mean) << battle;
        // The level's navigation mesh is baked in its load.
        EXPECT_GT(battle.at("load_ms").get<double>(), 0) << battle;

        // Only a run that draws every frame tells what drawing cost.
        EXPECT_FALSE(battle.contains("draw_ms")) << battle;
    }
}

class PlaytestTest : public testing::Test {
protected:
    TemporaryFolder _folder;
    ScopedVariable _noDisplay{"DISPLAY", std::nullopt};
};

TEST_F(PlaytestTest, TapsASceneAndSavesUprightScreenshots) {
    Program run({PLAYTEST_PROGRAM, "--scene", SourceFolder() / "tests/programs/assets/Switch.json", "--seconds", "1.5",
                 "--size", "90x160", "--shots", _folder.Path(), "--tap", "0.5:10,10", "--tap", "1.2:10,150"});
    ASSERT_EQ(run.ExitCode(), 0) << run.Output();
    // Frame 60 is at 1 s, between the taps at 0.5 s and 1.2 s, and frame 90 is the end of the run.
    // The two points lie near opposite ends of the height and differ in colour, so a picture saved
    // upside down would fail.
    EXPECT_EQ(ColorAt(_folder.Path() / "000060.png", {10, 10}), 0xffffff);
    EXPECT_EQ(ColorAt(_folder.Path() / "000060.png", {10, 150}), 0xff0000);
    EXPECT_EQ(ColorAt(_folder.Path() / "000090.png", {10, 150}), 0x00ff00);
}

TEST_F(PlaytestTest, TimesTheDrawingOfEveryFrame) {
    Program run({PLAYTEST_PROGRAM, "--scene", SourceFolder() / "tests/programs/assets/Switch.json", "--seconds", "0.5",
                 "--size", "90x160", "--time-draws"});
    ASSERT_EQ(run.ExitCode(), 0) << run.Output();
    // Half a second at 60 frames per second.
    EXPECT_THAT(run.Output(), HasSubstr("draws: 30 frames, "));
}

TEST_F(PlaytestTest, DrawsEveryTestSceneWithoutAnError) {
    // A scene added to this folder is tested without any change here.
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/scenes")) {
        if (entry.path().extension() == ".json") {
            // A folder for each scene, because the frame numbers that name the pictures are the
            // same in every run.
            const auto shots = _folder.Path() / entry.path().stem();
            Program run({PLAYTEST_PROGRAM, "--scene", entry.path(), "--seconds", "10", "--size", "270x480", "--shots",
                         shots, "--shot-interval", "5", "--tap", "2:135,48"});
            ASSERT_EQ(run.ExitCode(), 0) << entry.path() << run.Output();
            // Frame 600 is the last of the 10 s. Its centre must differ from its corner, so a
            // picture of one plain colour fails even if the program reported no error.
            EXPECT_NE(ColorAt(shots / "000600.png", {135, 240}), ColorAt(shots / "000600.png", {2, 2})) << entry.path();
        }
    }
}

TEST_F(PlaytestTest, FailsIfTheSceneLogsAnException) {
    // The scene loads well and goes wrong only when the button is clicked, as its operation asks
    // for an icon that does not exist. The tap at 0.5 s sets that off, and the logged exception
    // must turn into exit code 1.
    WriteFile(_folder.Path() / "Faulty.json", R"({"objects": [{"components": [{"type": "Canvas"}], "children": [
        {"components": [{"type": "Image"}, {"type": "Button", "Clicked": [
            {"target": ".", "operation": "SetIcon", "argument": "no such icon"}]}]}]}]})");
    Program run({PLAYTEST_PROGRAM, "--scene", _folder.Path() / "Faulty.json", "--seconds", "1", "--tap", "0.5:10,10"});
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_THAT(run.Output(), HasSubstr("exception: "));
}

TEST_F(PlaytestTest, PlaysTheGameAndFailsWhenItIsStuck) {
    Program played({PLAYTEST_PROGRAM, "--player", "idle", "--battles", "1", "--seed", "1", "--data-dir",
                    _folder.Path() / "played"});
    ASSERT_EQ(played.ExitCode(), 0) << played.Output();
    // The leading newline makes sure that the battle's figures start a line of their own, which is
    // what JsonLines() relies on.
    EXPECT_THAT(played.Output(), HasSubstr("\n{\"index\":0,\"level\":\"Level1\","));
    ExpectSaneFigures(JsonLines(played.Output()));

    // No battle ends in five seconds.
    Program stuck({PLAYTEST_PROGRAM, "--player", "idle", "--battles", "1", "--data-dir", _folder.Path() / "stuck",
                   "--battle-limit", "5"});
    EXPECT_EQ(stuck.ExitCode(), 1);
    EXPECT_THAT(stuck.Output(), HasSubstr("error: Stuck: no battle finished in 5 s"));
    // A battle that was cut off must not be reported as if it had been played.
    EXPECT_THAT(stuck.Output(), Not(HasSubstr("{\"index\"")));
}

TEST_F(PlaytestTest, PlaysOnFromADamagedStoreAndKeepsWhatItCouldNotRead) {
    const std::filesystem::path folder = _folder.Path() / "damaged";
    const std::filesystem::path store = folder / "store.sqlite";
    // Each call plays on from the same folder, so damage done between two calls is what the next
    // run finds.
    const auto play = [&] {
        Program run({PLAYTEST_PROGRAM, "--player", "idle", "--battles", "1", "--seed", "1", "--data-dir", folder});
        EXPECT_EQ(run.ExitCode(), 0) << run.Output();
        return run.Output();
    };
    // The first run creates the store that is damaged below.
    play();
    // A lone brace is JSON cut short. The database object is a temporary that is gone at the end
    // of the statement, before the game opens the file again.
    platform::Database(store).Run("INSERT OR REPLACE INTO entries VALUES('Meta.Daily.Timer', '{')");
    EXPECT_THAT(play(), HasSubstr("\"Meta.Daily.Timer\" cannot be read, so it starts afresh"));
    std::vector<StoredValue> kept;
    // The value that could not be read is kept under its old key with a suffix, so starting afresh
    // does not destroy it.
    platform::Database(store).Run("SELECT value FROM entries WHERE key = 'Meta.Daily.Timer.unreadable-1'", {},
                                  [&](platform::Database::Row row) { kept.push_back(row[0]); });
    EXPECT_EQ(kept, std::vector<StoredValue>{"{"});

    const std::string bytes = ReadFile(store);
    // With half of its bytes missing the whole store is unreadable, not just one entry. The game
    // must set the file aside byte for byte and start a new one.
    WriteFile(store, bytes.substr(0, bytes.size() / 2));
    EXPECT_THAT(play(), HasSubstr("The saved progress cannot be read, so the game starts afresh"));
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
    EXPECT_TRUE(ReadFile(folder / "store.unreadable-1.sqlite") == bytes.substr(0, bytes.size() / 2));
}

// The game with one of its files broken: a fault that it cannot play on from ends the run at once with the file named,
// and a level that cannot be loaded leaves the base usable.
TEST_F(PlaytestTest, ABrokenAssetEndsInAnErrorThatNamesItAndNeverInAFrozenScreen) {
    struct Case {
        std::string file;
        std::optional<std::string> bytes;
        std::string named;
        // True if the game stays usable after the fault, so that the run ends through the battle
        // limit and not at once.
        bool playsOn;
    };
    const std::vector<Case> cases = {
        {"Scenes/Game.json", R"({"objects": [)", "Scenes/Game.json: parse error", false},
        {"Configs/LoadingConfig.json", "{", "Configs/LoadingConfig.json: parse error", false},
        {"Sounds/Blast1.wav", "RIFF", "Sounds/Blast1.wav: expected a whole WAV file", false},
        {"Models/City/Suburb/Pasture.json", std::nullopt, R"(found "Models/City/Suburb/Pasture")", true},
        {"Levels/PlayerBase.json", std::nullopt, "Levels/PlayerBase could not be loaded", false},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.file);
        const auto assets = _folder.Path() / "assets";
        // The folder is used again for each case, so the last case's broken file has to go first.
        std::filesystem::remove_all(assets);
        std::filesystem::copy(SourceFolder() / "assets", assets, std::filesystem::copy_options::recursive);
        if (broken.bytes) {
            WriteFile(assets / broken.file, *broken.bytes);
        } else {
            std::filesystem::remove(assets / broken.file);
        }
        Program run({PLAYTEST_PROGRAM, "--player", "steady", "--battles", "2", "--seed", "1", "--assets", assets,
                     "--data-dir", _folder.Path() / broken.file, "--battle-limit", "100"});
        // Both kinds of fault end in 1; the text tells them apart. A fatal one must stop the run
        // before it counts as stuck, while the other leaves the start button usable.
        EXPECT_EQ(run.ExitCode(), 1);
        EXPECT_THAT(run.Output(), HasSubstr(broken.named));
        if (broken.playsOn) {
            EXPECT_THAT(run.Output(), HasSubstr("The screen shows Screen/StartGamePopup/Start (usable"));
        } else {
            EXPECT_THAT(run.Output(), Not(HasSubstr("Stuck")));
        }
    }
}

} // namespace
} // namespace fennick
