#pragma once

#include "engine/core/Service.h"
#include "engine/data/Document.h"
#include "engine/data/References.h"
#include "engine/routines/Waits.h"

#include <filesystem>

namespace fennick::inline engine {

/// Loads assets by resource path ("Configs/SaveConfig": no extension) and keeps each for the rest of the run.
/// A JSON file with a "type" is an asset of that class, and one without is a `Template`.
class Assets : public Service<Assets> {
public:
    /// A path is looked for in each folder in turn.
    explicit Assets(std::vector<std::filesystem::path> folders);
    ~Assets();

    /// Empty when there is no such file or it is not a `T`. A faulty file throws a `DataError`, and nothing that
    /// was loaded along with it is kept.
    template <class T = DataAsset>
    Asset<T> Find(std::string_view path) {
        DataAsset* asset = FindAsset(path);
        return asset ? dynamic_cast<T*>(PickFrom(*asset, &IsInstance<T>)) : nullptr;
    }

    /// Like `Find`, but throws where that is empty.
    template <class T>
    T& Load(std::string_view path) {
        const Asset<T> asset = Find<T>(path);
        if (!asset) {
            throw DataError(std::string(path) + ": expected a file that holds a " + ShortName(typeid(T)));
        }
        return *asset;
    }

    /// Makes an asset that has no file. It lives until it is unloaded.
    template <class T>
    T& Create(std::string name = {}) {
        return static_cast<T&>(Adopt(std::make_unique<T>(), TypeOf<T>(), std::move(name), {}));
    }

    /// Destroys the asset at once. Its handles read as empty, and its path loads anew.
    void Unload(DataAsset& asset);

    /// The asset whose record is at that place in some file: one asset, however often the place is read.
    DataAsset& LoadInPlace(const DataReader& record, const TypeInfo& base);

    /// The parsed `path`.json, which stays for the rest of the run; null when there is none.
    const Document* FindDocument(std::string_view path);

    /// Where the file with that path and extension is. No path leads out of the asset folders.
    std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension) const;

private:
    class Attempt;

    struct AssetInPlace {
        /// Keeps the address that this is filed under from being reused.
        Document source;
        Handle<DataAsset> asset;
    };

    DataAsset* FindAsset(std::string_view path);
    DataAsset& Read(const DataReader& data, std::string_view path);
    DataAsset* Import(std::string_view path);
    DataAsset& Adopt(std::unique_ptr<DataAsset> asset, const TypeInfo& type, std::string name, std::string_view path);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, Document, std::less<>> _documents;
    std::map<std::string, Handle<DataAsset>, std::less<>> _byPath;
    std::unordered_map<const Json*, AssetInPlace> _byPlace;
    std::vector<std::unique_ptr<DataAsset>> _assets;
    int _loadDepth = 0;
};

/// `co_await LoadAsync<Template>(path)` lets a frame be drawn and then gives what `Assets::Find` gives.
template <class T>
class LoadAsync final : public Wait {
public:
    explicit LoadAsync(std::string path) : _path(std::move(path)) {}

    Asset<T> await_resume() const { return Assets::Get().Find<T>(_path); }

private:
    std::string _path;
};

} // namespace fennick::inline engine
