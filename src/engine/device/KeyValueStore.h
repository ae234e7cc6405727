#pragma once

#include "engine/core/Service.h"
#include "engine/device/Storage.h"

#include <memory>
#include <string_view>

namespace fennick::inline engine {

/// The device's saved integers, floats and texts. Reads come from memory. All writes of one frame reach the
/// storage together or not at all.
class KeyValueStore : public Service<KeyValueStore> {
public:
    explicit KeyValueStore(std::shared_ptr<Storage> storage);

    /// Entries are typed: a getter gives `fallback` for a key that is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// The entry whatever its kind, or null. The next write spoils the pointer.
    const StoredValue* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    friend class Engine;

    void Set(std::string_view key, StoredValue value);

    /// A failure is logged and the changes are kept for the next try.
    void Commit();

    /// Commits, but after a failure only now and then: a full disk should not slow every frame.
    void CommitFrame();

    std::shared_ptr<Storage> _storage;
    StoredEntries _entries;
    StoreChanges _changes;
    std::optional<double> _retryTime;
};

} // namespace fennick::inline engine
