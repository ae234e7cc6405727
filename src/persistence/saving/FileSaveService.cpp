#include "persistence/saving/FileSaveService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "persistence/saving/ReplaceFile.h"
#include "persistence/saving/SaveConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace fennick::persistence {
namespace {

namespace fs = std::filesystem;

/// Whether the path, set down in a folder, names something inside that folder.
bool StaysInside(const fs::path& path) {
    const fs::path plain = path.lexically_normal();
    return plain.is_relative() && !plain.empty() && *plain.begin() != ".." && *plain.begin() != "." &&
           path.native().find('\0') == std::string::npos;
}

constexpr std::string_view AsideMark = ".unreadable-";

/// "name.unreadable-2.sav" beside "name.sav".
bool IsSetAside(const fs::path& file) {
    return file.extension().native().starts_with(AsideMark) || file.stem().extension().native().starts_with(AsideMark);
}

/// Gives the file a name that nothing else has, beside it, and returns that name.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
        aside = file.parent_path() /
                fmt::format("{}{}{}{}", file.stem().native(), AsideMark, number, file.extension().native());
    }
    fs::rename(file, aside);
    return aside;
}

fs::path Inside(const fs::path& folder, const fs::path& path) {
    if (!StaysInside(path)) {
        throw ArgumentError(fmt::format("\"{}\" names no file inside the save folder", path.string()));
    }
    return folder / path.lexically_normal();
}

} // namespace

void FileSavingConfiguration::Describe(TypeBuilder<FileSavingConfiguration>& type) {
    type.Field("FolderName", &FileSavingConfiguration::FolderName)
        .Field("FileFormat", &FileSavingConfiguration::FileFormat)
        .Field("SaveGameFolder", &FileSavingConfiguration::SaveGameFolder);
}

void FileSaveService::Describe(TypeBuilder<FileSaveService>& type) {
    type.Base<IRawSaveService>()
        .Field("_folderName", &FileSaveService::_folderName)
        .Field("_fileFormat", &FileSaveService::_fileFormat)
        .Field("_saveGameFolder", &FileSaveService::_saveGameFolder)
        // In the data folder itself, `DeleteAll` would take the key-value store with it.
        .AfterRead([](FileSaveService& service) {
            Expect(StaysInside(service._folderName), "a _folderName inside the data folder");
        });
}

fs::path FileSaveService::GetDirectoryPath() const {
    return fs::absolute(Application::Get().DataFolder() / _folderName);
}

std::string FileSaveService::GetFullPath(std::string_view fileName) const {
    return Inside(GetDirectoryPath(), fmt::format("{}.{}", fileName, _fileFormat));
}

void FileSaveService::SaveValue(std::string_view key, const ValueType& type, const void* value) {
    const fs::path file = FileOf(key);
    fs::create_directories(GetDirectoryPath());
    if (std::ostringstream bytes; SaveConfig::Instance()->Serializer().Serialize(type, value, bytes)) {
        ReplaceFile(file, bytes.view());
    }
}

std::shared_ptr<void> FileSaveService::LoadValue(std::string_view key, const ValueType& type) const {
    if (!HasKey(key)) {
        return nullptr;
    }
    const fs::path file = FileOf(key);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw fs::filesystem_error("cannot open", file, {errno, std::generic_category()});
    }
    try {
        return SaveConfig::Instance()->Serializer().DeserializeOrThrow(type, stream);
    } catch (const DataError& error) {
        stream.close();
        // The next save would write over it.
        std::string kept;
        try {
            kept = fmt::format("it is kept as {}", SetAside(file).string());
        } catch (const fs::filesystem_error& failure) {
            kept = fmt::format("it stays where it is for now ({})", failure.code().message());
        }
        Log::Error("{} cannot be read, so it starts afresh; {}: {}", file.string(), kept, error.what());
        return type.create();
    }
}

bool FileSaveService::HasKey(std::string_view key) const {
    return fs::is_regular_file(FileOf(key));
}

void FileSaveService::DeleteKey(std::string_view key) {
    if (HasKey(key)) {
        fs::remove(FileOf(key));
    }
}

void FileSaveService::DeleteAll() {
    for (const fs::path& file : Files()) {
        fs::remove(file);
    }
}

std::vector<std::string> FileSaveService::GetAllKeys() const {
    std::vector<std::string> keys;
    for (const fs::path& file : Files()) {
        if (!IsUnfinishedFile(file)) {
            keys.push_back(file);
        }
    }
    std::ranges::sort(keys);
    return keys;
}

std::optional<RawValue> FileSaveService::LoadRaw(std::string_view key) const {
    const Document document = Load(key, Document());
    const Json& value = document.Tree();
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
        return value.get<int>();
    }
    if (value.is_number_float()) {
        return value.get<float>();
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void FileSaveService::SaveRaw(std::string_view key, const RawValue& value) {
    std::visit([&](const auto& held) { Save(key, held); }, value);
}

fs::path FileSaveService::FileOf(std::string_view key) const {
    const fs::path path = key;
    return path.is_absolute() ? path : Inside(GetDirectoryPath(), path);
}

std::vector<fs::path> FileSaveService::Files() const {
    std::vector<fs::path> files;
    if (const fs::path folder = GetDirectoryPath(); fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && !IsSetAside(entry.path())) {
                files.push_back(entry);
            }
        }
    }
    return files;
}

} // namespace fennick::persistence
