/*
 * Checks that saved values outlive restarts, kills, damaged files, missing rights and a full disk.
 * The tests set values through KeyValueStore, end the game with Quit or Restart, and meanwhile
 * change the store file, its log or its folder behind the game's back. What the next start reads,
 * which errors it logs and which files it has moved aside decide the result. Files are changed
 * while no game runs, because a running one has the store open and may still save to it.
 */
#include "platform/store/SqliteStorage.h"

#include "engine/device/KeyValueStore.h"
#include "platform/PlatformError.h"
#include "platform/store/Database.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace fennick::platform {
namespace {

using namespace testing;
using namespace std::literals;
namespace fs = std::filesystem;

/// Root may write anywhere, so while this lives it acts as somebody who may not.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const fs::path& home) {
        constexpr uid_t Nobody = 65534;
        // Giving the files away needs root's rights, so it comes before the switch. As their
        // owner, the new user may then change their permissions, which the tests rely on.
        if (_isRoot) {
            EXPECT_EQ(chown(home.c_str(), Nobody, Nobody), 0);
            for (const auto& entry : fs::recursive_directory_iterator(home)) {
                EXPECT_EQ(chown(entry.path().c_str(), Nobody, Nobody), 0);
            }
            // Only the effective user changes; the real one stays root, which lets the destructor
            // switch back.
            EXPECT_EQ(seteuid(Nobody), 0);
        }
    }

    ~OrdinaryUser() { EXPECT_TRUE(!_isRoot || seteuid(0) == 0); }

private:
    bool _isRoot = geteuid() == 0;
};

/// While this lives, no file of the process can grow past a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) {
        getrlimit(RLIMIT_FSIZE, &_former);
        // The hard limit stays as it was, because a process without root's rights could not raise
        // it again.
        const rlimit limit{size, _former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_former);
        std::signal(SIGXFSZ, _formerHandler);
    }

private:
    rlimit _former{};
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error. This initializer runs before the constructor's body, so the
    // signal is ignored by the time the limit holds.
    void (*_formerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// What a game killed right after a commit leaves behind: the commit only in the file's write-ahead log.
void CommitAndLeaveTheLog(const fs::path& file, int coins) {
    Database database(file);
    // The last connection to close normally copies the log into the database and deletes it.
    database.KeepLogOnClose();
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("INSERT OR REPLACE INTO entries(key, value) VALUES('coins', ?)", {std::int64_t{coins}});
}

fs::path LogOf(const fs::path& file) {
    return file.native() + "-wal";
}

class SqliteStorageTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.devices.storage = std::make_shared<SqliteStorage>(Folder());
    }

    fs::path Folder() const { return DataFolder() / "fennick"; }
    fs::path File() const { return Folder() / "store.sqlite"; }
    static KeyValueStore& Store() { return KeyValueStore::Get(); }
};

TEST_F(SqliteStorageTest, ValuesSurviveARestartAsWhatTheyAre) {
    // The suffix s keeps the length, so the string goes on after its zero byte. It also holds a
    // quote that would end an SQL literal and a byte that is never valid in UTF-8.
    const std::string awkward = "x'); DROP TABLE entries;--\0\xff\xd0\xb6"s;
    Store().SetInt("gone", 1);
    Step();
    Store().DeleteKey("gone");
    Store().SetInt("7", -3);
    Store().SetFloat("whole", 2);
    // SQLite stores a NaN as NULL, so it needs care to come back as a number.
    Store().SetFloat("nan", std::nanf(""));
    Store().SetString("digits", "12");
    Store().SetString("", "");
    Store().SetString(awkward, awkward);
    Restart();

    EXPECT_FALSE(Store().HasKey("gone"));
    EXPECT_EQ(Store().GetInt("7"), -3);
    EXPECT_EQ(Store().GetFloat("whole"), 2);
    EXPECT_TRUE(std::isnan(Store().GetFloat("nan")));
    EXPECT_EQ(Store().GetString("digits"), "12");
    // The default differs from the stored value, so an empty string that was lost would show up as
    // "absent".
    EXPECT_EQ(Store().GetString("", "absent"), "");
    EXPECT_EQ(Store().GetString(awkward), awkward);
}

TEST_F(SqliteStorageTest, AKilledGameKeepsEveryFinishedFrameAndNoHalfOfOne) {
    for (int round = 0; round < 8; ++round) {
        const int levelBefore = Store().GetInt("level");
        // An SQLite connection must not be carried across a fork, so the store is closed first and
        // the child opens its own.
        Quit();
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Ends the child even if the test dies before it can kill it.
            alarm(60);
            Restart();
            for (int level = levelBefore + 1;; ++level) {
                Store().SetInt("coins", level * 50);
                Store().SetString("filler", std::string(100'000, static_cast<char>('a' + level % 26)));
                Store().SetInt("level", level);
                Step();
                // The byte goes out after the Step of the second new level, so the parent knows
                // that two frames are finished.
                if (level == levelBefore + 2 && write(ready[1], "", 1) != 1) {
                    _exit(1);
                }
            }
        }
        // With this end closed, the read below returns 0 instead of waiting forever if the child
        // dies early.
        close(ready[1]);
        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        EXPECT_THAT([&] { SqliteStorage second(Folder()); }, ThrowsWith<PlatformError>("already running"));
        // Rounds wait from 0 to 4.9 milliseconds, so that the kill hits different moments of a
        // frame.
        std::this_thread::sleep_for(round * 700us);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Restart();
        const int level = Store().GetInt("level");
        EXPECT_GE(level, levelBefore + 2);
        // The three values of a frame must match. Level 3 goes with 150 coins and a filler of 'd';
        // a mix of two frames would break one of the checks.
        EXPECT_EQ(Store().GetInt("coins"), level * 50);
        EXPECT_TRUE(Store().GetString("filler") == std::string(100'000, static_cast<char>('a' + level % 26)));
    }
}

TEST_F(SqliteStorageTest, AnUnreadableStoreIsMovedAsideAndNeverOverwritten) {
    Store().SetString("long", std::string(20'000, 'x'));
    Quit();
    const std::string sound = ReadFile(File());
    // The temporary closes at the end of this statement, so the file is complete when it is read
    // below. It is a valid database, but with a foreign table.
    Database(DataFolder() / "other").Run("CREATE TABLE other(value)");
    const std::vector<std::string> unreadable = {"This is not a database at all.", sound.substr(0, sound.size() / 2),
                                                 std::string(sound).replace(8192, 4096, 4096, '\xff'),
                                                 ReadFile(DataFolder() / "other")};
    for (const std::string& bytes : unreadable) {
        Quit();
        WriteFile(File(), bytes);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts afresh")));
        EXPECT_FALSE(Store().HasKey("long"));
        Store().SetInt("coins", 5);
        Restart();
        EXPECT_EQ(Store().GetInt("coins"), 5);
    }
    // Files are numbered in the order they were moved, and a later one must not replace an earlier
    // one.
    for (int number = 0; const std::string& bytes : unreadable) {
        EXPECT_TRUE(ReadFile(Folder() / fmt::format("store.unreadable-{}.sqlite", ++number)) == bytes) << number;
    }
}

TEST_F(SqliteStorageTest, ADamagedStoreIsMovedAsideTogetherWithItsLog) {
    Store().SetString("long", std::string(20'000, 'x'));
    Quit();
    CommitAndLeaveTheLog(File(), 6);
    // The last page holds the end of the long value, which the log does not cover.
    std::string bytes = ReadFile(File());
    bytes.replace(bytes.size() - 4096, 4096, 4096, '\xff');
    WriteFile(File(), bytes);
    // Read before the restart, since opening a database can change its log.
    const std::string log = ReadFile(LogOf(File()));

    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts afresh")));
    // The 6 coins were in the log alone, so finding them here would mean that the old log was
    // applied to the new store.
    EXPECT_FALSE(Store().HasKey("coins"));
    const fs::path aside = Folder() / "store.unreadable-1.sqlite";
    EXPECT_TRUE(ReadFile(aside) == bytes);
    EXPECT_TRUE(ReadFile(LogOf(aside)) == log);

    Store().SetInt("coins", 1);
    Restart();
    EXPECT_EQ(Store().GetInt("coins"), 1);
    EXPECT_FALSE(Store().HasKey("long"));
}

TEST_F(SqliteStorageTest, AStoreThatAKilledGameLeftWithItsLogIsReadFromAReadOnlyFolder) {
    Store().SetInt("coins", 5);
    Quit();
    CommitAndLeaveTheLog(File(), 6);
    const OrdinaryUser user(DataFolder().parent_path());
    fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
    Restart();
    // The file itself still says 5; the 6 can come from nowhere but the log.
    EXPECT_EQ(Store().GetInt("coins"), 6);
    fs::permissions(Folder(), fs::perms::owner_all);
}

TEST_F(SqliteStorageTest, AStoreThatAnotherProgramHasLockedIsLeftAlone) {
    Store().SetInt("coins", 5);
    Quit();
    {
        // The lock lasts until this connection closes at the end of the block, and the restart
        // after it must find the store unharmed.
        Database other(File());
        other.Run("BEGIN EXCLUSIVE");
        EXPECT_THAT([&] { Restart(); }, ThrowsWith<PlatformError>("Another program"));
    }
    Restart();
    EXPECT_EQ(Store().GetInt("coins"), 5);
}

TEST_F(SqliteStorageTest, AReadOnlyFolderIsReadAndPlayGoesOnUntilItCanBeWritten) {
    Store().SetInt("coins", 5);
    Quit();
    const OrdinaryUser user(DataFolder().parent_path());
    for (const fs::path& readOnly : {File(), Folder()}) {
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
        TakeMessages();
        Restart();
        EXPECT_THAT(TakeMessages(), Contains(AllOf(StartsWith(readOnly.string() + " cannot be written"),
                                                   HasSubstr("keeps no progress"))));
        // Still 5 in the second round too: the folder was closed before the restart ended the game
        // that held 6.
        EXPECT_EQ(Store().GetInt("coins"), 5);
        Store().SetInt("coins", 6);
        RunFor(2);
        // Two seconds of play with an unsaved value log one error, not one for every frame.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
        fs::permissions(readOnly, fs::perms::owner_all);
    }
    // The game being ended still holds the 6 coins and can write again, so they are saved on the
    // way out.
    Restart();
    EXPECT_EQ(Store().GetInt("coins"), 6);
    EXPECT_THAT(TakeMessages(), Not(Contains(HasSubstr("cannot be written"))));
}

TEST_F(SqliteStorageTest, AStoreThatWasOutOfReachAtTheStartIsNotWrittenOver) {
    Store().SetInt("coins", 500);
    Quit();
    const std::string before = ReadFile(File());
    const OrdinaryUser user(DataFolder().parent_path());
    fs::permissions(Folder(), fs::perms::none);
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts afresh")));

    fs::permissions(Folder(), fs::perms::owner_all);
    Store().SetInt("coins", 1);
    Restart();
    EXPECT_EQ(Store().GetInt("coins"), 1);
    EXPECT_TRUE(ReadFile(Folder() / "store.unreadable-1.sqlite") == before);
}

TEST_F(SqliteStorageTest, AFullDiskTakesNoneOfAFrameUntilThereIsRoom) {
    Store().SetInt("coins", 5);
    Step();
    {
        const FullDisk disk(50'000);
        Store().SetInt("coins", 6);
        Store().SetString("long", std::string(100'000, 'x'));
        // The long value cannot fit below the limit, so the 6 coins of the same frame must not be
        // stored either. Step and Quit together report the failure once.
        Step();
        Quit();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
        Restart();
        EXPECT_EQ(Store().GetInt("coins"), 5);

        Store().SetString("long", std::string(100'000, 'x'));
        Step();
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
    // The limit is gone, so the value that failed before is saved as this game ends.
    Restart();
    EXPECT_TRUE(Store().HasKey("long"));
}

} // namespace
} // namespace fennick::platform
