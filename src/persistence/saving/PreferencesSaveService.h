#pragma once

#include "persistence/saving/ISaveService.h"

namespace fennick::persistence {

/// Keeps each value in the device's `KeyValueStore`: an `int`, a `float` or a text as such, and anything else as
/// JSON text. A record that cannot be read is logged and moved to "<key>.unreadable-<n>", and loads as absent.
/// The store cannot list its keys, hence an index:
///
///     "ss.keysCount"    how many slots were ever handed out
///     "ss.<n>"          the key that has slot n
///     "ss i.<key>"      that key's slot, or -1 while it is deleted
class PreferencesSaveService final : public IRawSaveService {
public:
    static constexpr std::string_view NumbersCounterKey = "ss.keysCount";

    static void Describe(TypeBuilder<PreferencesSaveService>& type);

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    /// Empties the whole store, with what others wrote straight into it.
    void DeleteAll() override;

    /// In the order they were first saved.
    std::vector<std::string> GetAllKeys() const override;

    /// An absent key gives an empty text.
    std::optional<RawValue> LoadRaw(std::string_view key) const override;

    /// The value's text decides the entry's kind: "12" is stored as an integer. The index is not touched.
    void SaveRaw(std::string_view key, const RawValue& value) override;

private:
    void SaveValue(std::string_view key, const ValueType& type, const void* value) override;
    std::shared_ptr<void> LoadValue(std::string_view key, const ValueType& type) const override;
};

} // namespace fennick::persistence
