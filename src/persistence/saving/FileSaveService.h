#pragma once

#include "persistence/saving/ISaveService.h"

#include <filesystem>

namespace fennick::persistence {

/// Which of the application's folders holds the save folder. Here both are its data folder, since the one that it
/// is installed in may not be written.
enum class SaveGamePath { PersistentDataPath, DataPath };

/// The settings of a `FileSaveService` as a plain record.
struct FileSavingConfiguration {
    static void Describe(TypeBuilder<FileSavingConfiguration>& type);

    std::string FolderName = "Saves";
    std::string FileFormat = "sav";
    SaveGamePath SaveGameFolder = SaveGamePath::DataPath;
};

/// Keeps each value in a file, in the format of `SaveConfig`'s serializer. A key is the file's path: an absolute
/// one is used as it is, and a relative one lies in the save folder. One that climbs out is an `ArgumentError`.
///
/// The file system's errors are thrown and the serializer's only logged; after either, the old file is still whole.
/// A file that cannot be understood loads as a new `T`, not as the caller's default, and is renamed beside itself
/// ("name.unreadable-1.sav"), where listing, clearing and saving leave it alone.
class FileSaveService final : public IRawSaveService {
public:
    static void Describe(TypeBuilder<FileSaveService>& type);

    std::filesystem::path GetDirectoryPath() const;

    /// The key of the file with that name, and the format's extension, in the save folder.
    std::string GetFullPath(std::string_view fileName) const;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    // These two go by the files directly in the save folder, but for those set aside.
    void DeleteAll() override;
    std::vector<std::string> GetAllKeys() const override;

    /// What is no number or text is given as its JSON text.
    std::optional<RawValue> LoadRaw(std::string_view key) const override;
    void SaveRaw(std::string_view key, const RawValue& value) override;

private:
    void SaveValue(std::string_view key, const ValueType& type, const void* value) override;
    std::shared_ptr<void> LoadValue(std::string_view key, const ValueType& type) const override;

    std::filesystem::path FileOf(std::string_view key) const;
    std::vector<std::filesystem::path> Files() const;

    std::string _folderName = FileSavingConfiguration().FolderName;
    std::string _fileFormat = FileSavingConfiguration().FileFormat;
    SaveGamePath _saveGameFolder = FileSavingConfiguration().SaveGameFolder;
};

} // namespace fennick::persistence
