#pragma once

#include "engine/data/Document.h"
#include "engine/data/TypeBuilder.h"

#include <variant>

namespace fennick::persistence {

/// Keeps values by key between runs. A value is anything that has a `Codec`.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    template <class T>
    void Save(std::string_view key, const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>) {
            Save(key, std::string(value));
        } else {
            SaveValue(key, ValueTypeOf<T>, &value);
        }
    }

    /// `defaultValue` is only for when nothing is saved: members that a saved record lacks are as in a new `T`.
    template <class T>
    T Load(std::string_view key, T defaultValue) const {
        const std::shared_ptr<void> loaded = LoadValue(key, ValueTypeOf<T>);
        return std::move(loaded ? *static_cast<T*>(loaded.get()) : defaultValue);
    }

    std::string Load(std::string_view key, const char* defaultValue) const {
        return Load(key, std::string(defaultValue));
    }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> GetAllKeys() const = 0;

private:
    virtual void SaveValue(std::string_view key, const ValueType& type, const void* value) = 0;

    /// A new value of that type, or null when none is saved.
    virtual std::shared_ptr<void> LoadValue(std::string_view key, const ValueType& type) const = 0;
};

using RawValue = std::variant<int, float, std::string>;

/// A number in its shortest decimal form, and a text as it is.
inline std::string ToText(const RawValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// A save service that also serves callers who do not know a value's type.
class IRawSaveService : public ISaveService {
public:
    virtual std::optional<RawValue> LoadRaw(std::string_view key) const = 0;
    virtual void SaveRaw(std::string_view key, const RawValue& value) = 0;
};

} // namespace fennick::persistence
