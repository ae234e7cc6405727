/*
 * Lets automatic players fight whole battles in the real game and checks the reports of their
 * outcome. Play runs a number of battles on a data folder and returns a report for each one
 * finished; the tests then compare levels, results, losses and purchases. A folder used again
 * continues its progress, and a new one starts at the first city. Seeds are fixed, so that a run
 * can be repeated. The last test needs no game and fixes the report's JSON format.
 */
#include "playtest/Battles.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace fennick {
namespace {

using playtest::BattleReport;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::Le;

// How long a fair battle lasts, won or lost, in game seconds.
constexpr double MinSeconds = 30;
constexpr double MaxSeconds = 120;

// These must be spelled as in the reports. A wrong name counts 0 purchases, which would pass the
// idle player's test and fail the steady player's.
constexpr std::array<std::string_view, 4> Skills = {"SpawnSquad", "SniperShot", "Mines", "Helicopter"};

/// The real game, played through taps by the players of `playtest --player`.
class BattlesTest : public testing::Test {
protected:
    /// Plays on the saved progress of `data`, and fails the test if the run gets stuck.
    static std::vector<BattleReport> Play(std::string_view player, int battles, std::uint64_t seed,
                                          const std::filesystem::path& data, const std::filesystem::path& shots = {}) {
        // Filled by the callback as battles end, so a run that gets stuck still returns the ones
        // before it. Tests that index or compare runs therefore check the size first.
        std::vector<BattleReport> reports;
        const bool isDone = playtest::PlayBattles({.player = std::string(player),
                                                   .battles = battles,
                                                   .seed = seed,
                                                   .dataFolder = data,
                                                   .assetFolder = SourceFolder() / "assets",
                                                   .shotFolder = shots},
                                                  [&](const BattleReport& report) { reports.push_back(report); });
        EXPECT_TRUE(isDone) << player << " got stuck after " << reports.size() << " battles";
        return reports;
    }

    static void ExpectNoErrors(const std::vector<BattleReport>& reports) {
        for (const BattleReport& report : reports) {
            EXPECT_EQ(report.errors, 0) << "errors were logged in " << report.ToJson();
        }
    }

    static std::vector<std::string> Levels(const std::vector<BattleReport>& reports) {
        std::vector<std::string> levels;
        for (const BattleReport& report : reports) {
            levels.push_back(report.level);
        }
        return levels;
    }

    // Works on its own copy and clears the frame figures and the memory use. The result, the
    // counts and the state stay in, so two runs can still be told apart by them.
    static BattleReport WithoutCosts(BattleReport report) {
        report.figures = {};
        report.census.rssMb = 0;
        return report;
    }

    TemporaryFolder _folder;
};

TEST_F(BattlesTest, AnIdlePlayerLosesEachCity) {
    const auto reports = Play("idle", 5, 1, _folder.Path() / "data");
    // Losing does not hold a player back: the next battle is in the next city all the same.
    EXPECT_THAT(Levels(reports), ElementsAre("Level1", "Level2", "Level3", "Level4", "Level5"));
    for (const BattleReport& report : reports) {
        EXPECT_EQ(report.result, "lose") << report.ToJson();
        // A city falls with the last of its key buildings, and an idle player spends nothing.
        EXPECT_GT(report.keys, 0) << report.ToJson();
        // Together with the check above, this rules out a loss by 0 of 0 buildings.
        EXPECT_EQ(report.keysLost, report.keys) << report.ToJson();
        EXPECT_EQ(report.coinsSpent, 0) << report.ToJson();
        EXPECT_THAT(report.seconds, AllOf(Ge(MinSeconds), Le(MaxSeconds))) << report.ToJson();
        for (const std::string_view skill : Skills) {
            EXPECT_EQ(report.Purchases(skill), 0) << report.ToJson();
        }
    }
}

TEST_F(BattlesTest, ASteadyPlayerWinsEachCityWithEverySkillAndKeepsItsProgressAcrossARestart) {
    const std::filesystem::path data = _folder.Path() / "data";
    const std::filesystem::path shots = _folder.Path() / "shots";
    std::vector<BattleReport> reports = Play("steady", 2, 3, data, shots);
    // A second run with another seed on the same folder. It has to go on at Level3; if the
    // progress were lost, it would begin again at Level1.
    for (BattleReport& report : Play("steady", 3, 4, data)) {
        reports.push_back(std::move(report));
    }

    ExpectNoErrors(reports);
    EXPECT_THAT(Levels(reports), ElementsAre("Level1", "Level2", "Level3", "Level4", "Level5"));
    EXPECT_THAT(reports, Each(Field(&BattleReport::result, "win")));
    EXPECT_THAT(reports, Each(Field(&BattleReport::seconds, AllOf(Ge(MinSeconds), Le(MaxSeconds)))));
    // A skill need not be bought in every battle, so the purchases are added up over the five.
    for (const std::string_view skill : Skills) {
        int purchases = 0;
        for (const BattleReport& report : reports) {
            purchases += report.Purchases(skill);
        }
        EXPECT_GT(purchases, 0) << skill;
    }
    // What a level brings goes with it, the effects still playing included.
    for (const BattleReport& report : reports) {
        // Objects that a level left behind would add up from battle to battle, so the count after
        // the first battle is the measure for the others.
        EXPECT_EQ(report.census.objects, reports[0].census.objects) << report.ToJson();
    }
    // Taken in the first run alone, as the second gets no folder for them.
    for (const char* shot : {"loading", "cutscene-1", "tutorial", "battle-1", "scope-1", "result-1", "base"}) {
        EXPECT_TRUE(exists(shots / (std::string(shot) + ".png"))) << "no screenshot of the " << shot;
    }
}

TEST_F(BattlesTest, ASteadyPlayerLosesLandmarksLaterOnAndARandomPlayerWinsLessOften) {
    // Each player has its own folder, so both start from the first city and neither profits from
    // the other's progress.
    const auto steady = Play("steady", 10, 1, _folder.Path() / "steady");
    const auto random = Play("random", 10, 1, _folder.Path() / "random");
    // A run cut short would have fewer wins for that reason alone, and the comparison below would
    // mean nothing.
    ASSERT_EQ(steady.size(), 10U);
    ASSERT_EQ(random.size(), 10U);
    ExpectNoErrors(steady);
    ExpectNoErrors(random);
    const auto wins = [](const std::vector<BattleReport>& reports) {
        return std::ranges::count(reports, "win", &BattleReport::result);
    };
    for (const BattleReport& report : steady) {
        // Indexes count from 0, so 0 to 4 are the first pass through the five cities.
        if (report.index < 5) {
            EXPECT_EQ(report.result, "win") << report.ToJson();
        } else {
            // The same cities again, with stronger monsters: each costs landmarks, won or lost.
            EXPECT_GT(report.keysLost, 0) << report.ToJson();
        }
    }
    // The steady player's first five battles must be wins, so this compares with at least 5 of 10.
    EXPECT_LT(wins(random), wins(steady));
    EXPECT_THAT(steady, Each(Field(&BattleReport::seconds, AllOf(Ge(MinSeconds), Le(MaxSeconds)))));
    EXPECT_THAT(random, Each(Field(&BattleReport::seconds, AllOf(Ge(MinSeconds), Le(MaxSeconds)))));
}

TEST_F(BattlesTest, ARandomPlayerNeverGetsStuck) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        // Play itself fails the test on a run that gets stuck. A folder for each seed lets all
        // three start without progress.
        const auto reports = Play("random", 3, seed, _folder.Path() / std::to_string(seed));
        EXPECT_EQ(reports.size(), 3U) << "seed " << seed;
        ExpectNoErrors(reports);
    }
}

TEST_F(BattlesTest, OneSeedGivesOneEndState) {
    for (const char* player : {"steady", "random"}) {
        // The same seed needs two separate folders: on a shared one, the second run would continue
        // the first instead of repeating it.
        const auto first = Play(player, 2, 5, _folder.Path() / player / "first");
        const auto second = Play(player, 2, 5, _folder.Path() / player / "second");
        ASSERT_EQ(first.size(), 2U) << player;
        ASSERT_EQ(second.size(), 2U) << player;
        for (std::size_t i = 0; i < first.size(); ++i) {
            // What the frames cost and the memory they take are the machine's, not the game's.
            EXPECT_EQ(WithoutCosts(first[i]).ToJson(), WithoutCosts(second[i]).ToJson()) << player;
        }
    }
}

TEST(BattleReportTest, IsOneLineOfJson) {
    // The numbers are exact in binary, so the expected text depends on the rounding alone: 81.25
    // lies halfway and becomes 81.2, with the even digit. The quotes in the monster's name must be
    // escaped, and the skills keep the order given here, which is not the alphabetical one.
    const BattleReport report{
        .index = 2,
        .level = "Level3",
        .monster = "Monkey \"King\"",
        .result = "win",
        .seconds = 61.25,
        .keys = 3,
        .keysLost = 1,
        .coins = 150,
        .coinsSpent = 45,
        .skills = {{"SpawnSquad", 4}, {"SniperShot", 1}},
        .errors = 0,
        .census = {.objects = 120, .listeners = 800, .routines = 12, .tweens = 3, .bodies = 40, .rssMb = 81.25},
        .state = 0xabc,
        .figures = {.frame = {.mean = 0.125, .p99 = 0.5, .max = 3},
                    .library = 0.0625,
                    .load = 42.5,
                    .draw = playtest::BattleFigures::Spread{.mean = 20.25, .p99 = 31.5},
                    .drawCalls = 40,
                    .triangles = 41000}};
    // The number of decimals differs by field: three for the seconds, one for the memory, four for
    // frame times and two for the load time. The state is padded to 16 hexadecimal digits.
    EXPECT_EQ(
        report.ToJson(),
        R"({"index":2,"level":"Level3","monster":"Monkey \"King\"","result":"win","seconds":61.250,"keys":3,)"
        R"("keysLost":1,"coins":150,"coinsSpent":45,"skills":{"SpawnSquad":4,"SniperShot":1},"errors":0,"objects":120,)"
        R"("listeners":800,"routines":12,"tweens":3,"bodies":40,"rss_mb":81.2,"state":"0000000000000abc",)"
        R"("frame_ms":{"mean":0.1250,"p99":0.5000,"max":3.0000},"library_ms":0.0625,"load_ms":42.50,)"
        R"("draw_ms":{"mean":20.250,"p99":31.500},"draw_calls":40,"triangles":41000})");
    EXPECT_EQ(report.Purchases("SniperShot"), 1);
    // A skill that the report does not list counts as 0, which is what the idle player's test
    // builds on.
    EXPECT_EQ(report.Purchases("Mines"), 0);
}

} // namespace
} // namespace fennick
