/*
 * Checks that stored entries keep their type, are committed once a frame and outlive both a
 * restart and a full disk. FlakyStorage counts the attempts to write and can refuse them, and the
 * fixture shares it with the engine, so a test can look at the disk directly.
 */
#include "engine/device/KeyValueStore.h"

#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

struct FlakyStorage final : MemoryStorage {
    void Write(const StoreChanges& changes) override {
        // Counted before the throw, so failed attempts are included; nothing is written in that
        // case.
        ++tries;
        if (isFull) {
            throw std::runtime_error("disk full");
        }
        MemoryStorage::Write(changes);
    }

    bool isFull = false;
    int tries = 0;
};

class KeyValueStoreTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.devices.storage = _disk; }

    std::shared_ptr<FlakyStorage> _disk = std::make_shared<FlakyStorage>();
};

TEST_F(KeyValueStoreTest, EntriesAreTypedAndSurviveARestart) {
    KeyValueStore::Get().SetInt("gone", 1);
    // Puts the entry on the disk first, so that DeleteAll() has something to delete there.
    Step();
    KeyValueStore::Get().DeleteAll();
    KeyValueStore::Get().SetInt("int", -3);
    KeyValueStore::Get().SetFloat("float", 0.1f);
    KeyValueStore::Get().SetString("text", "12");
    // No step comes before this, so restarting has to save the pending changes itself.
    Restart();

    const KeyValueStore& store = KeyValueStore::Get();
    EXPECT_EQ(store.GetInt("int"), -3);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("text"), "12");
    // Entries are not converted: the text "12" read as an int gives the fallback, and so does an
    // int read as a float.
    EXPECT_EQ(store.GetInt("text", 7), 7);
    EXPECT_EQ(store.GetFloat("int", 7), 7);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(KeyValueStoreTest, AFramesWritesAreOneCommitAndNoChangeIsNone) {
    KeyValueStore::Get().SetInt("coins", 50);
    KeyValueStore::Get().SetInt("level", 2);
    EXPECT_EQ(_disk->tries, 0);
    Step();
    // Setting the value it already has leaves nothing to commit, so the count stays at 1.
    KeyValueStore::Get().SetInt("level", 2);
    Step();
    EXPECT_EQ(_disk->tries, 1);
    EXPECT_THAT(_disk->ReadAll(), SizeIs(2));
}

TEST_F(KeyValueStoreTest, AFailedCommitIsLoggedOnceAndTriedAgain) {
    _disk->isFull = true;
    KeyValueStore::Get().SetInt("coins", 50);
    RunFor(2.5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk full")));
    // Three tries in 2.5 seconds means that a failed commit waits before the next one instead of
    // repeating every frame.
    EXPECT_EQ(_disk->tries, 3);
    EXPECT_EQ(KeyValueStore::Get().GetInt("coins"), 50);

    _disk->isFull = false;
    KeyValueStore::Get().SetInt("level", 2);
    RunFor(1);
    // Both entries arrive, so the change that failed was kept and not dropped.
    EXPECT_THAT(_disk->ReadAll(), SizeIs(2));
}

} // namespace
} // namespace fennick
