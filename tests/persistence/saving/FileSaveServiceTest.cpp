/*
 * Checks the back end that keeps each saved value in a file of its own. The first test reaches it
 * through SaveManager and a configuration asset; the others call _files directly, whose default
 * folder is Saves in the data folder. They cover how keys turn into paths, which files are listed
 * or cleared, and what remains on disk after a failed save or an unreadable file.
 */
#include "persistence/saving/FileSaveService.h"

#include "persistence/PersistenceTypes.h"
#include "persistence/saving/SaveManager.h"
#include "support/EngineTest.h"

namespace fennick::persistence {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class FileSaveServiceTest : public EngineTest {
protected:
    void SetUp() override {
        WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig"})");
        EngineTest::SetUp();
    }

    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    fs::path Saves() const { return DataFolder() / "Saves"; }

    FileSaveService _files;
};

TEST_F(FileSaveServiceTest, TheConfigurationPicksItWithItsFolderAndFormat) {
    WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig", "Serializer": {"type": "XmlSerializer"}, "Backend":
        {"type": "FileSaveService", "_folderName": "Slots", "_saveGameFolder": "PersistentDataPath"}})");
    SaveManager::Save("list", std::vector{1, 2});
    Restart();
    EXPECT_THAT(ReadFile(DataFolder() / "Slots/list"), HasSubstr("<list>"));
    EXPECT_THAT(SaveManager::Load("list", std::vector<int>()), ElementsAre(1, 2));
    EXPECT_EQ(SaveManager::Load("absent", 7), 7);
    EXPECT_EQ(SaveManager::LoadRaw("absent"), std::nullopt);
    // The file holds XML, yet the raw form is still JSON text.
    EXPECT_EQ(SaveManager::LoadRaw("list"), "[1,2]");
    for (const RawValue& value : {RawValue(-1), RawValue(2.5f), RawValue("12")}) {
        _files.SaveRaw("raw", value);
        EXPECT_EQ(_files.LoadRaw("raw"), value);
    }

    WriteAsset("Configs/SaveConfig",
               R"({"type": "SaveConfig", "Backend": {"type": "FileSaveService", "_folderName": ""}})");
    Restart();
    EXPECT_THAT([] { SaveManager::DeleteAll(); }, ThrowsWith<DataError>("_folderName"));
}

TEST_F(FileSaveServiceTest, ListingAndClearingGoByTheFilesDirectlyInTheFolder) {
    _files.DeleteAll();
    EXPECT_THAT(_files.GetAllKeys(), IsEmpty());

    const std::string outside = DataFolder() / "outside";
    // Four forms of key: a full path, which gains the .sav ending, a relative path that reduces to
    // "a", a plain name, and an absolute path outside the folder.
    for (const std::string& key : {_files.GetFullPath("b"), std::string("sub/../a"), std::string("c"), outside}) {
        _files.Save(key, 1);
    }
    WriteFile(Saves() / "sub/deep", "1");
    WriteFile(Saves() / ".unfinished-abcdef", "");
    _files.DeleteKey("c");
    // Neither the file in the subfolder nor the unfinished one is listed. Clearing goes by the
    // same rule, so the outside file and sub/deep survive it.
    EXPECT_THAT(_files.GetAllKeys(), ElementsAre(Saves() / "a", Saves() / "b.sav"));
    _files.DeleteAll();
    EXPECT_THAT(_files.GetAllKeys(), IsEmpty());
    EXPECT_TRUE(_files.HasKey(outside) && _files.HasKey("sub/deep"));
}

TEST_F(FileSaveServiceTest, ARelativeKeyCannotLeaveTheFolder) {
    WriteFile(DataFolder() / "precious", "5");
    // From Saves, the first two keys lead to the file written above, while "." and "a/.." name the
    // folder itself.
    for (const char* key : {"../precious", "a/../../precious", "..", ".", "a/..", ""}) {
        EXPECT_THROW(_files.Save(key, 1), ArgumentError) << key;
        EXPECT_THROW(_files.Load(key, 1), ArgumentError) << key;
        EXPECT_THROW(_files.DeleteKey(key), ArgumentError) << key;
    }
    EXPECT_THROW(_files.GetFullPath("../precious"), ArgumentError);
    // GetFullPath refuses an absolute path, although Save accepts one.
    EXPECT_THROW(_files.GetFullPath("/precious"), ArgumentError);
    EXPECT_EQ(ReadFile(DataFolder() / "precious"), "5");
}

TEST_F(FileSaveServiceTest, AFailedSaveLeavesTheOldOneAndNoLitter) {
    _files.Save("name", "old");
    // Text that cannot be encoded is logged instead of thrown, unlike the file system errors
    // below.
    _files.Save("name", "\xff is not UTF-8");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(_files.Load("name", ""), "old");

    fs::create_directory(Saves() / "folder");
    EXPECT_THROW(_files.Save("folder", 1), fs::filesystem_error);
    EXPECT_THROW(_files.Save("no/such/folder", 1), fs::filesystem_error);
    // Just "name" and "folder": a leftover temporary file would make three, and the missing
    // directories were not created.
    EXPECT_EQ(std::distance(fs::directory_iterator(Saves()), {}), 2);
}

TEST_F(FileSaveServiceTest, AFileThatCannotBeReadStartsAfreshAndIsKeptBeside) {
    const std::string file = _files.GetFullPath("slot");
    // The first is broken JSON, the second is valid but holds text where a number is asked for.
    for (const std::string_view bytes : {"{", R"("seven")"}) {
        WriteFile(file, bytes);
        // The result is a fresh int, 0, and not the default 7 that was passed in.
        EXPECT_EQ(_files.Load(file, 7), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("slot.sav cannot be read")));
        EXPECT_FALSE(_files.HasKey(file));
    }
    _files.Save(file, 3);
    EXPECT_EQ(_files.Load(file, 7), 3);
    // The number goes before the ending and counts up, so a later failure does not overwrite an
    // earlier file. Files set aside are neither listed nor cleared by DeleteAll.
    EXPECT_EQ(ReadFile(Saves() / "slot.unreadable-1.sav"), "{");
    EXPECT_EQ(ReadFile(Saves() / "slot.unreadable-2.sav"), R"("seven")");
    EXPECT_THAT(_files.GetAllKeys(), ElementsAre(file));
    _files.DeleteAll();
    EXPECT_TRUE(fs::exists(Saves() / "slot.unreadable-1.sav"));
}

} // namespace
} // namespace fennick::persistence
