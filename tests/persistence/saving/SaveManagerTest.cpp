/*
 * Checks what SaveManager writes to the key-value storage and how it reads it back. Beside the
 * values it keeps an index of their keys, so listing relies on both staying in step through
 * deletion, damage and clearing. Many tests restart the engine between saving and loading, so that
 * values come from storage in a new run. The last two cover singletons that are loaded from the
 * record saved under their class name.
 */
#include "persistence/saving/SaveManager.h"

#include "engine/data/Assets.h"
#include "engine/device/KeyValueStore.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/saving/SaveConfig.h"
#include "persistence/saving/SerializableSingleton.h"
#include "support/EngineTest.h"

namespace fennick::persistence {
namespace {

using namespace testing;

struct Progress {
    static void Describe(TypeBuilder<Progress>& type) {
        type.Field("Level", &Progress::level).Field("Opened", &Progress::opened);
    }

    // Starts at 1 so that a field missing from a record can be told from a default passed to Load,
    // which the tests give as 9.
    int level = 1;
    std::vector<int> opened;
};

class Profile final : public SerializableSingleton<Profile> {
public:
    static void Describe(TypeBuilder<Profile>& type) { type.Field("Age", &Profile::age); }

    using SerializableSingleton::TryCreate;

    int age = 0;

private:
    // The constructor is private, so the base needs this to create the object.
    friend SerializableSingleton;

    Profile() = default;
};

class SaveManagerTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        // Read when the engine is configured, so a changed flag takes effect with the next
        // Restart().
        if (_hasShippedAssets) {
            options.assetFolders.push_back(SourceFolder() / "assets");
        }
    }

    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    StoredEntries Stored() {
        // A step runs first, so the comparison is with what has been stored by its end.
        Step();
        return _storage->ReadAll();
    }

    bool _hasShippedAssets = true;
};

TEST_F(SaveManagerTest, TheStoredFormIsFixed) {
    SaveManager::Save("LevelIndex", 2);
    // A callable is run and its result saved, so 3 replaces the 2.
    SaveManager::Save("LevelIndex", [] { return 3; });
    SaveManager::Save("Volume", 0.5f);
    SaveManager::Save("Name", "12");
    SaveManager::Save("Progress", Progress{4, {0, 2}});
    SaveManager::DeleteKey("Name");
    // Each "ss." entry names the key in a slot, and "ss i." gives the slot of a key. Deleting Name
    // sets its slot to -1 but leaves ss.2 and the count of 4 in place, so Progress keeps slot 3.
    // Existing saves depend on this layout.
    EXPECT_EQ(Stored(), (StoredEntries{{"LevelIndex", 3},
                                       {"Volume", 0.5},
                                       {"Progress", R"({"Level":4,"Opened":[0,2]})"},
                                       {"ss.keysCount", 4},
                                       {"ss.0", "LevelIndex"},
                                       {"ss.1", "Volume"},
                                       {"ss.2", "Name"},
                                       {"ss.3", "Progress"},
                                       {"ss i.LevelIndex", 0},
                                       {"ss i.Volume", 1},
                                       {"ss i.Name", -1},
                                       {"ss i.Progress", 3}}));
}

TEST_F(SaveManagerTest, LoadingGoesByTheTypeAskedFor) {
    SaveManager::Save("Int", 3);
    SaveManager::Save("Float", 0.1f);
    SaveManager::Save("Empty", "");
    SaveManager::Save("Older", R"({"Opened":[5],"Retired":true})");
    Restart();

    EXPECT_EQ(SaveManager::Load("Int", 7), 3);
    EXPECT_EQ(SaveManager::Load("Float", 7.f), 0.1f);
    EXPECT_EQ(SaveManager::Load("Empty", "default"), "");
    EXPECT_EQ(SaveManager::Load("Absent", 7), 7);
    // Numbers are not converted between int and float: a value stored as the other kind gives the
    // default.
    EXPECT_EQ(SaveManager::Load("Float", 7), 7);
    EXPECT_EQ(SaveManager::Load("Int", 7.f), 7);
    EXPECT_EQ(SaveManager::Load("Int", "default"), "default");
    EXPECT_EQ(SaveManager::Load("Empty", Progress{9}).level, 9);
    // The missing Level takes the struct's own 1, not the 9 passed in, and the unknown Retired
    // field is ignored. The default is for an absent value, not for gaps in a record.
    EXPECT_THAT(SaveManager::Load("Older", Progress{9}), FieldsAre(1, ElementsAre(5)));
    EXPECT_TRUE(SaveManager::Load("Older", std::optional<Progress>()));
}

TEST_F(SaveManagerTest, ARecordThatCannotBeReadStartsAfreshAndIsKeptBeside) {
    // In turn: cut-off JSON, a wrong field type, a wrong list element, a list instead of a record,
    // and bytes that are not UTF-8.
    const std::vector<std::string> damaged = {"{", R"({"Level":"two"})", R"({"Opened":[1,{}]})", "[4]", "\xff"};
    for (const std::string& text : damaged) {
        SaveManager::Save("Progress", text);
        Restart();
        // Here the passed default is returned, whereas the file back end gives a freshly made
        // value.
        EXPECT_EQ(SaveManager::Load("Progress", Progress{9}).level, 9) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"Progress\" cannot be read"),
                                                    HasSubstr("kept as \"Progress.unreadable-"))));
        EXPECT_FALSE(SaveManager::HasKey("Progress"));
        EXPECT_THAT(SaveManager::GetAllKeys(), IsEmpty());
    }
    SaveManager::Save("Progress", Progress{3});
    Restart();
    EXPECT_EQ(SaveManager::Load("Progress", Progress()).level, 3);
    for (int number = 0; const std::string& text : damaged) {
        // The copies set aside are not listed, but can still be loaded by name, numbered from 1 in
        // the order of failure.
        EXPECT_EQ(SaveManager::Load(fmt::format("Progress.unreadable-{}", ++number), ""), text);
    }
}

TEST_F(SaveManagerTest, AKeyDeletedAndSavedAgainIsListedOnce) {
    // Deleting a key that was never saved must not keep it from being listed once it is.
    SaveManager::DeleteKey("early");
    for (const char* key : {"a", "b", "early"}) {
        SaveManager::Save(key, 1);
    }
    SaveManager::DeleteKey("a");
    EXPECT_FALSE(SaveManager::HasKey("a"));
    EXPECT_THAT(SaveManager::GetAllKeys(), ElementsAre("b", "early"));
    SaveManager::Save("a", 2);
    EXPECT_THAT(SaveManager::GetAllKeys(), ElementsAre("a", "b", "early"));

    // Set past SaveManager, yet DeleteAll removes it too. The index is cleared as well, so "b"
    // starts again at slot 0.
    KeyValueStore::Get().SetInt("Sound", 0);
    SaveManager::DeleteAll();
    SaveManager::Save("b", 5);
    EXPECT_EQ(Stored(), (StoredEntries{{"b", 5}, {"ss.keysCount", 1}, {"ss.0", "b"}, {"ss i.b", 0}}));
}

TEST_F(SaveManagerTest, ADamagedIndexListsTheKeysThatItStillHas) {
    for (const char* key : {"a", "b"}) {
        SaveManager::Save(key, 1);
    }
    // The count is 2 after the saves above. These values are far too high, negative and too low,
    // and adding one to INT_MAX would overflow.
    for (const int count : {INT_MAX, -1, 1}) {
        KeyValueStore::Get().SetInt("ss.keysCount", count);
        SaveManager::Save("c", 1);
        SaveManager::DeleteKey("c");
        SaveManager::Save("c", 2);
        EXPECT_THAT(SaveManager::GetAllKeys(), IsSupersetOf({"c"})) << count;
    }
    // The last count, 1, did not cover "b", but it is listed all the same.
    EXPECT_THAT(SaveManager::GetAllKeys(), ElementsAre("a", "b", "c"));
}

TEST_F(SaveManagerTest, ARawValuesTextDecidesItsKind) {
    // Each case gives the raw value, what is stored, and the text read back. Numeric text becomes
    // a number, with surrounding spaces and a plus sign dropped. 3000000000 is too large for an
    // int and is stored as floating point, while 1e99 exceeds a float and stays text.
    const std::vector<std::tuple<RawValue, StoredValue, std::string>> cases = {
        {"12", 12, "12"},      {" +12 ", 12, "12"},      {-1, -1, "-1"},        {2.f, 2, "2"},
        {"2.5", 2.5, "2.5"},   {"-1.0", -1.0, "-1"},     {"abc", "abc", "abc"}, {"12a", "12a", "12a"},
        {"nan", "nan", "nan"}, {"1e99", "1e99", "1e99"}, {"", "", ""},          {"3000000000", 3e9, "3000000000"}};
    for (const auto& [given, stored, text] : cases) {
        SaveManager::SaveRaw("key", given);
        // A raw save makes no index entries, so the value stands alone.
        EXPECT_EQ(Stored(), (StoredEntries{{"key", stored}}));
        EXPECT_EQ(SaveManager::LoadRaw("key"), text);
    }
    EXPECT_EQ(SaveManager::LoadRaw("absent"), "");
}

TEST_F(SaveManagerTest, TheFirstUseSettlesTheBackEndForTheRun) {
    SaveManager::Save("key", 1);
    Assets::Get().Unload(*SaveConfig::Instance());
    EXPECT_EQ(SaveManager::Load("key", 0), 1);

    _hasShippedAssets = false;
    Restart();
    EXPECT_THAT([] { SaveManager::HasKey("key"); }, ThrowsWith<DataError>("Name SaveConfig is taken!"));
    WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig"})");
    // Writing the asset is not enough: the failed first use holds until the restart.
    EXPECT_THROW(SaveManager::HasKey("key"), DataError);
    Restart();
    EXPECT_TRUE(SaveManager::HasKey("key"));
}

TEST_F(SaveManagerTest, ASerializableSingletonIsWhatWasSavedOrRegistered) {
    EXPECT_EQ(Profile::Instance(), nullptr);
    const std::shared_ptr<Profile> created = Profile::TryCreate();
    ASSERT_NE(created, nullptr);
    // TryCreate() does not register the object, so this 30 stays out of Instance(), which reads 12
    // from the record saved next. With that record there, TryCreate() gives null.
    created->age = 30;
    SaveManager::Save("Profile", R"({"Age":12})");
    EXPECT_EQ(Profile::TryCreate(), nullptr);
    EXPECT_EQ(Profile::Instance()->age, 12);

    std::vector<int> heard;
    const Profile::Listener listener = [&](Profile& profile) { heard.push_back(profile.age); };
    Profile::Registered.Add(listener);
    Profile::RegisterInternal(created);
    Profile::InvokeRegistrationCallback(*Profile::Instance());
    Profile::Registered.Remove(listener);
    Profile::InvokeRegistrationCallback(*created);
    // Heard once, with the registered object's 30; the call after Remove adds nothing.
    EXPECT_THAT(heard, ElementsAre(30));
    Restart();
    // Registering does not save, so a new run is back at the stored 12.
    EXPECT_EQ(Profile::Instance()->age, 12);
}

TEST_F(SaveManagerTest, ASerializableSingletonsMistypedFileIsOnlyLogged) {
    _hasShippedAssets = false;
    WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig", "Backend": {"type": "FileSaveService"}})");
    Restart();
    WriteFile(DataFolder() / "Saves/Profile", R"({"Age":"twelve"})");
    // A field of the wrong type gives null and one logged error that names the field, and no
    // exception reaches the caller.
    EXPECT_EQ(Profile::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Age")));
}

} // namespace
} // namespace fennick::persistence
