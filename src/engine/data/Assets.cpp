/*
 * Turns resource paths into asset objects that one list owns. `FindAsset` tries the assets already
 * filed by path, then a JSON document, then the importers that registered types carry, while
 * `LoadInPlace` files by the address of a JSON node instead. These routes end in `Adopt`, which
 * gives the object its type, name and path. Reading fields can load further assets, so loads nest:
 * `_loadDepth` counts the open ones, and a failed one cuts the list back to its earlier length.
 */
#include "engine/data/Assets.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/HierarchyReader.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <fstream>

namespace fennick::inline engine {
namespace {

/// Loading an asset loads those it refers to first, on the stack.
constexpr int LongestChain = 32;

// The size is asked for first, and a read that delivers fewer bytes counts as a failure. An empty
// file is no error and gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw DataError(file.string() + ": the file cannot be read");
    }
    return bytes;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
// name. For "Configs/SaveConfig" the slash is at 7 and the name starts at 8.
std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

} // namespace

/// One load. An asset can be found before its fields are read, so that two can refer to each other; so if the load
/// fails, everything made since it began has to go.
class Assets::Attempt {
public:
    Attempt(Assets& assets, const DataReader& data) : _assets(assets), _countBefore(assets._assets.size()) {
        // This has to come before the increment: a constructor that throws gets no destructor
        // call, so the count would stay too high.
        if (assets._loadDepth == LongestChain) {
            data.Fail(fmt::format("expected a chain of at most {} assets that refer to one another", LongestChain));
        }
        ++assets._loadDepth;
    }

    ~Attempt() {
        --_assets._loadDepth;
        // Comparing counts, not just testing for an exception, keeps a load that runs during some
        // other unwinding from being taken for a failed one. The size test matters because
        // `resize` to a larger size would add null entries.
        if (std::uncaught_exceptions() > _exceptionsBefore && _assets._assets.size() > _countBefore) {
            _assets._assets.resize(_countBefore);
        }
    }

private:
    Assets& _assets;
    std::size_t _countBefore;
    int _exceptionsBefore = std::uncaught_exceptions();
};

Assets::Assets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

Assets::~Assets() {
    // One at a time, because an asset's destructor may unload another.
    while (!_assets.empty()) {
        Unload(*_assets.back());
    }
}

void Assets::Unload(DataAsset& asset) {
    const auto found = std::find_if(_assets.rbegin(), _assets.rend(), [&](auto& each) { return each.get() == &asset; });
    if (found != _assets.rend()) {
        // The asset leaves the list before it is destroyed at the end of this block, so a
        // destructor that calls `Unload` again finds the list in order.
        const std::unique_ptr<DataAsset> unloaded = std::move(*found);
        // A reverse iterator's `base` is one past its element, hence the step. If the last of
        // three is found, `found.base()` is the end and `std::next(found).base()` is the third
        // element.
        _assets.erase(std::next(found).base());
    }
}

DataAsset& Assets::LoadInPlace(const DataReader& record, const TypeInfo& base) {
    if (const auto known = _byPlace.find(&record.Node()); known != _byPlace.end() && known->second.asset) {
        return *known->second.asset;
    }
    const Attempt attempt(*this, record);
    const TypeInfo& type = detail::ReadType(record, base, base);
    DataAsset& asset = Adopt(CreateAs<DataAsset>(type), type, {}, {});
    // Filed before the fields are read, so a field that leads back to this record gets this asset.
    // It replaces any entry whose asset has since been unloaded.
    _byPlace.insert_or_assign(&record.Node(), AssetInPlace{record.Source(), asset});
    // Every copy of the surrounding object shares the asset, so it cannot refer to any one of them.
    type.ReadFields(dynamic_cast<void*>(&asset), record.Within({}));
    return asset;
}

const Document* Assets::FindDocument(std::string_view path) {
    if (const auto known = _documents.find(path); known != _documents.end()) {
        return &known->second;
    }
    const auto file = FindFile(path, ".json");
    if (!file) {
        return nullptr;
    }
    // Map nodes stay put, so the pointer holds while more documents are added. A file that fails
    // to parse throws before anything is stored.
    return &_documents.emplace(path, Document::Parse(ReadFile(*file), fmt::format("{}.json", path))).first->second;
}

std::optional<std::filesystem::path> Assets::FindFile(std::string_view path, std::string_view extension) const {
    // Only the plain spelling of a path counts, so one file is never loaded as two assets.
    const std::filesystem::path relative = fmt::format("{}{}", path, extension);
    // A leading ".." survives normalising and needs its own test, while "a/../b" and "a//b" differ
    // from their normal form. The native strings are compared because comparing paths would treat
    // "a//b" and "a/b" as equal.
    if (path.empty() || path.find('\0') != std::string_view::npos || relative.is_absolute() ||
        *relative.begin() == ".." || relative.lexically_normal().native() != relative.native()) {
        return std::nullopt;
    }
    for (const auto& folder : _folders) {
        // The first folder that has the file wins, and a folder that cannot be examined counts as
        // not having it.
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / relative, ignored)) {
            return folder / relative;
        }
    }
    return std::nullopt;
}

DataAsset* Assets::FindAsset(std::string_view path) {
    if (const auto known = _byPath.find(path); known != _byPath.end() && known->second) {
        return known->second.Get();
    }
    const Document* document = FindDocument(path);
    return document ? &Read(DataReader(*document, ReadMode::Authored), path) : Import(path);
}

DataAsset& Assets::Read(const DataReader& data, std::string_view path) {
    const Attempt attempt(*this, data);
    if (data.Find("type")) {
        const TypeInfo& type = detail::ReadType(data, TypeOf<DataAsset>(), TypeOf<DataAsset>());
        DataAsset& asset = Adopt(CreateAs<DataAsset>(type), type, NameOf(path), path);
        // The cast gives the address of the complete object, which need not be that of its
        // `DataAsset` part.
        type.ReadFields(dynamic_cast<void*>(&asset), data);
        return asset;
    }
    HierarchyReader reader;
    DataAsset& asset = Adopt(std::make_unique<Template>(reader.BuildTemplate(data, NameOf(path))), TypeOf<Template>(),
                             NameOf(path), path);
    // The template is already filed under its path here, so a field that names this path finds it
    // and does not start a second load.
    reader.ReadFields();
    return asset;
}

DataAsset* Assets::Import(std::string_view path) {
    for (const TypeInfo* type : TypeRegistry::Get().All()) {
        for (const Importer& importer : type->importers) {
            const auto file = FindFile(path, importer.extension);
            if (!file) {
                continue;
            }
            const std::string bytes = ReadFile(*file);
            // The object is adopted only once its importer has succeeded, so a failure leaves
            // nothing to take back and no `Attempt` is needed.
            auto asset = CreateAs<DataAsset>(*type);
            try {
                importer.read(dynamic_cast<void*>(asset.get()), std::as_bytes(std::span(bytes)));
            } catch (const std::exception& error) {
                throw DataError(fmt::format("{}{}: {}", path, importer.extension, error.what()));
            }
            return &Adopt(std::move(asset), *type, NameOf(path), path);
        }
    }
    return nullptr;
}

DataAsset& Assets::Adopt(std::unique_ptr<DataAsset> asset, const TypeInfo& type, std::string name,
                         std::string_view path) {
    asset->_type = &type;
    asset->_name = std::move(name);
    asset->_path = path;
    if (!path.empty()) {
        // Overwrites the handle that an unloaded asset may have left under this path. Assets
        // without a path are only put in the list.
        _byPath[asset->_path] = asset.get();
    }
    return *_assets.emplace_back(std::move(asset));
}

} // namespace fennick::inline engine
