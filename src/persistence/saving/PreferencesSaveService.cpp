#include "persistence/saving/PreferencesSaveService.h"

#include "engine/core/Log.h"
#include "engine/device/KeyValueStore.h"

#include <charconv>
#include <cmath>

namespace fennick::persistence {
namespace {

constexpr int DeletedSlot = -1;

std::string IndexHolderKey(int index) {
    return fmt::format("ss.{}", index);
}

std::string KeyHolderIndex(std::string_view key) {
    return fmt::format("ss i.{}", key);
}

void Forget(KeyValueStore& store, std::string_view key) {
    store.DeleteKey(key);
    store.SetInt(KeyHolderIndex(key), DeletedSlot);
}

/// Moves the entry to a key of its own beside it, which nothing reads and the next save does not overwrite.
std::string SetAside(KeyValueStore& store, std::string_view key) {
    std::string aside;
    for (int number = 1; aside.empty() || store.HasKey(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", key, number);
    }
    store.SetString(aside, store.GetString(key));
    Forget(store, key);
    return aside;
}

/// The slots handed out, which are never taken back, so all of them are there. The saved count says the same, but
/// a damaged one could send a walk past the end of `int`, or hand out a slot that is taken.
int SlotCount(const KeyValueStore& store) {
    int count = 0;
    while (store.HasKey(IndexHolderKey(count))) {
        ++count;
    }
    return count;
}

void AddToIndex(KeyValueStore& store, std::string_view key) {
    const std::string marker = KeyHolderIndex(key);
    if (store.GetInt(marker, DeletedSlot) >= 0) {
        return;
    }
    // A deleted key takes its old slot back; one that was deleted before it was ever saved has none.
    const int count = SlotCount(store);
    int slot = store.HasKey(marker) ? 0 : count;
    while (slot < count && store.GetString(IndexHolderKey(slot)) != key) {
        ++slot;
    }
    if (slot >= count) {
        store.SetInt(PreferencesSaveService::NumbersCounterKey, slot + 1);
        store.SetString(IndexHolderKey(slot), std::string(key));
    }
    store.SetInt(marker, slot);
}

/// A finite number that is the whole text, but for white space and a plus sign.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

void PreferencesSaveService::Describe(TypeBuilder<PreferencesSaveService>& type) {
    type.Base<IRawSaveService>();
}

void PreferencesSaveService::SaveValue(std::string_view key, const ValueType& type, const void* value) {
    KeyValueStore& store = KeyValueStore::Get();
    if (type.id == typeid(int)) {
        store.SetInt(key, *static_cast<const int*>(value));
    } else if (type.id == typeid(float)) {
        store.SetFloat(key, *static_cast<const float*>(value));
    } else if (type.id == typeid(std::string)) {
        store.SetString(key, *static_cast<const std::string*>(value));
    } else {
        store.SetString(key, Document::From(type, value).Text());
    }
    AddToIndex(store, key);
}

std::shared_ptr<void> PreferencesSaveService::LoadValue(std::string_view key, const ValueType& type) const {
    const KeyValueStore& store = KeyValueStore::Get();
    const StoredValue* entry = store.Find(key);
    if (type.id == typeid(int)) {
        return std::get_if<std::int64_t>(entry) ? std::make_shared<int>(store.GetInt(key)) : nullptr;
    }
    if (type.id == typeid(float)) {
        return std::get_if<double>(entry) ? std::make_shared<float>(store.GetFloat(key)) : nullptr;
    }
    const auto* text = std::get_if<std::string>(entry);
    if (type.id == typeid(std::string)) {
        return text ? std::make_shared<std::string>(*text) : nullptr;
    }
    if (!text || text->empty()) {
        return nullptr;
    }
    try {
        const Document document = Document::Parse(*text, std::string(key));
        std::shared_ptr<void> value = type.create();
        type.read(value.get(), DataReader(document, ReadMode::Saved));
        return value;
    } catch (const std::exception& error) {
        // Thrown on, it would fail every use of the record for the rest of the run, and each attempt to play.
        const std::string aside = SetAside(KeyValueStore::Get(), key);
        Log::Error("The saved record \"{}\" cannot be read, so it starts afresh; it is kept as \"{}\": {}", key, aside,
                   error.what());
        return nullptr;
    }
}

bool PreferencesSaveService::HasKey(std::string_view key) const {
    return KeyValueStore::Get().HasKey(key);
}

void PreferencesSaveService::DeleteKey(std::string_view key) {
    Forget(KeyValueStore::Get(), key);
}

void PreferencesSaveService::DeleteAll() {
    KeyValueStore::Get().DeleteAll();
}

std::vector<std::string> PreferencesSaveService::GetAllKeys() const {
    const KeyValueStore& store = KeyValueStore::Get();
    std::vector<std::string> keys;
    for (int slot = 0, count = SlotCount(store); slot < count; ++slot) {
        std::string key = store.GetString(IndexHolderKey(slot));
        if (!key.empty() && store.GetInt(KeyHolderIndex(key)) >= 0) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::optional<RawValue> PreferencesSaveService::LoadRaw(std::string_view key) const {
    const KeyValueStore& store = KeyValueStore::Get();
    const StoredValue* entry = store.Find(key);
    if (std::get_if<std::int64_t>(entry)) {
        return store.GetInt(key);
    }
    if (std::get_if<double>(entry)) {
        return store.GetFloat(key);
    }
    return store.GetString(key);
}

void PreferencesSaveService::SaveRaw(std::string_view key, const RawValue& value) {
    KeyValueStore& store = KeyValueStore::Get();
    const std::string text = ToText(value);
    if (const auto integer = Parse<int>(text)) {
        store.SetInt(key, *integer);
    } else if (const auto* given = std::get_if<float>(&value)) {
        store.SetFloat(key, *given);
    } else if (const auto real = Parse<float>(text)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, text);
    }
}

} // namespace fennick::persistence
