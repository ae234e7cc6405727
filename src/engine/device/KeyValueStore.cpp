/*
 * Keeps all entries in memory, and beside them the changes that storage has not yet taken. Setting
 * and deleting update both maps; Commit passes the changes on in one Write and forgets them only
 * if that succeeds. CommitFrame does the same but waits while a retry is pending.
 */
#include "engine/device/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace fennick::inline engine {
namespace {

constexpr double SecondsBetweenRetries = 1;

} // namespace

KeyValueStore::KeyValueStore(std::shared_ptr<Storage> storage)
    : _storage(std::move(storage)), _entries(_storage->ReadAll()) {}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // A null from Find passes through get_if as null, so an absent key and another kind of value
    // both end in the fallback. A stored 3000000000 is clamped to 2147483647.
    const auto* value = std::get_if<std::int64_t>(Find(key));
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, Limits::min(), Limits::max())) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = std::get_if<double>(Find(key));
    return value ? static_cast<float>(*value) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() ? &entry->second : nullptr;
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    // An equal value records no change and so causes no write. The kind counts too: integer 1 and
    // float 1 differ.
    if (const StoredValue* old = Find(key); !old || *old != value) {
        _changes[std::string(key)] = value;
        _entries[std::string(key)] = std::move(value);
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (const auto entry = _entries.find(key); entry != _entries.end()) {
        // Comes before the erase, which would destroy the key being read.
        _changes[entry->first] = std::nullopt;
        _entries.erase(entry);
    }
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : _entries) {
        _changes[key] = std::nullopt;
    }
    _entries.clear();
}

void KeyValueStore::Commit() {
    if (_changes.empty()) {
        return;
    }
    try {
        _storage->Write(_changes);
    } catch (const std::exception& error) {
        // A set retry time also means that the last try failed, so only the first failure in a row
        // is logged.
        if (!_retryTime) {
            Log::Error("Progress could not be saved, and will be tried again: {}", error.what());
        }
        _retryTime = Time::Get().UnscaledNow() + SecondsBetweenRetries;
        return;
    }
    if (_retryTime) {
        Log::Info("Progress is being saved again");
    }
    _changes.clear();
    _retryTime.reset();
}

void KeyValueStore::CommitFrame() {
    if (!_retryTime || HasReached(Time::Get().UnscaledNow(), *_retryTime)) {
        Commit();
    }
}

} // namespace fennick::inline engine
