/*
 * Checks the numbers that outlive a session: the key and form each is stored under, its default,
 * and its conversion to and from text. The tests set values through static accessors, while Stored
 * shows the raw entries behind them. Restart separates what was really stored from what was merely
 * held in memory. The attempt count depends on CurrentLevel, so the level has to be set before
 * that count is read or written.
 */
#include "persistence/stats/PlayerStats.h"

#include "persistence/PersistenceTypes.h"
#include "persistence/saving/SaveManager.h"
#include "persistence/stats/CurrentLevel.h"
#include "persistence/stats/GlobalParameters.h"
#include "persistence/stats/SavedNumber.h"
#include "support/EngineTest.h"

#include <locale>

namespace fennick::persistence {
namespace {

using namespace testing;

class PlayerStatsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    StoredEntries Stored() {
        // The step comes before the read, so that values set just now have had a frame in which to
        // reach the storage.
        Step();
        return _storage->ReadAll();
    }
};

TEST_F(PlayerStatsTest, AnEmptySaveGivesTheDefaults) {
    EXPECT_EQ(PlayerStats::PlaysCount(), 0);
    EXPECT_EQ(PlayerStats::WinsCount(), 0);
    EXPECT_EQ(GlobalParameters::SkinID(), 0);
    EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1);
    EXPECT_EQ(GlobalParameters::AttemptCount(), 0);
    // Reading a default must not write it.
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(PlayerStatsTest, EachNumberKeepsItsKeyAndFormAcrossARestart) {
    PlayerStats::SetPlaysCount(3);
    PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1);
    GlobalParameters::SetSkinID(2);
    GlobalParameters::SetDoubleLevelNumber(12.5);
    CurrentLevel::SetIndex(2);
    // The level index set just before picks the key, hence ATTEMPT_COUNT_2 below.
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    // The two play statistics and the level number are stored as text, the skin and the attempts
    // as integers. Changing a form would make existing saves unreadable, even under the same key.
    EXPECT_THAT(
        Stored(),
        IsSupersetOf<StoredEntries>(
            {{"PlaysCount", "3"}, {"WinsCount", "1"}, {"SkinIDG", 2}, {"LEVELNUM", "12.5"}, {"ATTEMPT_COUNT_2", 1}}));
    Restart();
    // The current level is not saved. The attempt count after the restart therefore belongs to
    // level 0, and the stored 1 reappears once the index is 2 again.
    EXPECT_EQ(CurrentLevel::Index(), 0);
    EXPECT_EQ(GlobalParameters::AttemptCount(), 0);
    CurrentLevel::SetIndex(2);
    EXPECT_EQ(GlobalParameters::AttemptCount(), 1);
    EXPECT_EQ(PlayerStats::PlaysCount(), 3);
    EXPECT_EQ(PlayerStats::WinsCount(), 1);
    EXPECT_EQ(GlobalParameters::SkinID(), 2);
    EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 12.5);
}

TEST_F(PlayerStatsTest, TheAttemptCountFollowsTheCurrentLevel) {
    CurrentLevel::SetIndex(2);
    GlobalParameters::SetAttemptCount(4);
    CurrentLevel::SetIndex(3);
    // Level 3 has no entry yet and starts at 0, while the 4 of level 2 waits under its own key.
    EXPECT_EQ(GlobalParameters::AttemptCount(), 0);
    GlobalParameters::SetAttemptCount(1);
    CurrentLevel::SetIndex(2);
    EXPECT_EQ(GlobalParameters::AttemptCount(), 4);
    EXPECT_THAT(Stored(), IsSupersetOf<StoredEntries>({{"ATTEMPT_COUNT_2", 4}, {"ATTEMPT_COUNT_3", 1}}));
}

/// Writes numbers as much of Europe does: "1.234,5".
struct CommaNumbers final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value, not a digit, is the group size: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(PlayerStatsTest, NumbersAsTextIgnoreTheDevicesLanguage) {
    // The new locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    // The deleter serves as a scope guard: the global locale is put back when the test ends, even
    // by an exception. It points at the variable above, which must be declared first to outlive
    // it.
    const auto restore = std::unique_ptr<const std::locale, void (*)(const std::locale*)>(
        &previous, [](const std::locale* locale) { std::locale::global(*locale); });
    GlobalParameters::SetDoubleLevelNumber(1234.5);
    // Looks at the raw text, since a comma written and read under the same locale would cancel
    // out.
    EXPECT_EQ(SaveManager::Load("LEVELNUM", ""), "1234.5");
    EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1234.5);

    const std::vector<std::pair<std::string, double>> readable = {
        {"7", 7}, {" +7 ", 7}, {"-0.5", -0.5}, {"1e3", 1000}, {"1E+20", 1e20}, {"123456789012", 123456789012.0}};
    for (const auto& [text, value] : readable) {
        EXPECT_EQ(ParseSavedNumber(text, "key"), value) << text;
    }
    // A number followed by other text is refused as a whole. "nan" and "inf" are refused too,
    // although the usual C parsers accept them. The error has to name the key that was passed in.
    for (const char* text : {"", "2,5", "seven", "7 wins", "nan", "inf"}) {
        EXPECT_THAT([&] { ParseSavedNumber(text, "WinsCount"); }, ThrowsWith<DataError>("WinsCount")) << text;
    }
    // A stream's default precision of six digits would give 1.23457e+11 here.
    EXPECT_EQ(FormatSavedNumber(123456789012.0), "123456789012");
}

TEST_F(PlayerStatsTest, ADamagedNumberIsLoggedAndCountsAgainFromTheDefault) {
    SaveManager::Save("WinsCount", std::string("seven"));
    SaveManager::Save("LEVELNUM", std::string("nan"));
    // The damaged text reads as the default 0, so this stores 1. The level number falls back to
    // its default 1 and is stored as 2.
    PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1);
    GlobalParameters::SetDoubleLevelNumber(GlobalParameters::DoubleLevelNumber() + 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("WinsCount"), HasSubstr("LEVELNUM")));
    const StoredEntries stored = Stored();
    EXPECT_EQ(stored.at("WinsCount"), StoredEntries::mapped_type("1"));
    EXPECT_EQ(stored.at("LEVELNUM"), StoredEntries::mapped_type("2"));
    EXPECT_EQ(PlayerStats::WinsCount(), 1);
    // The increments replaced the damaged text, so reading again logs nothing more.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PlayerStatsTest, AFileBackEndKeepsThemToo) {
    WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig", "Backend": {"type": "FileSaveService"}})");
    Restart();
    PlayerStats::SetPlaysCount(5);
    GlobalParameters::SetSkinID(3);
    Restart();
    // The values now go to files, so the check goes through the accessors after a restart and not
    // through Stored.
    EXPECT_EQ(PlayerStats::PlaysCount(), 5);
    EXPECT_EQ(GlobalParameters::SkinID(), 3);
}

} // namespace
} // namespace fennick::persistence
