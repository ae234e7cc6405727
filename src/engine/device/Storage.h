#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace fennick::inline engine {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

/// New values by key; a key without a value is deleted.
using StoreChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// Where the `KeyValueStore` keeps its entries between runs.
class Storage {
public:
    virtual ~Storage() = default;

    virtual StoredEntries ReadAll() = 0;

    /// Writes all of the changes, or throws and writes none.
    virtual void Write(const StoreChanges& changes) = 0;
};

/// Storage that outlasts an engine but not the process.
class MemoryStorage : public Storage {
public:
    StoredEntries ReadAll() override { return _entries; }

    void Write(const StoreChanges& changes) override {
        for (const auto& [key, value] : changes) {
            if (value) {
                _entries[key] = *value;
            } else {
                _entries.erase(key);
            }
        }
    }

private:
    StoredEntries _entries;
};

} // namespace fennick::inline engine
