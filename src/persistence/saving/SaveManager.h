#pragma once

#include "persistence/saving/ISaveService.h"

namespace fennick::persistence {

/// The way to everything that the game saves. Its first use takes the back end from `SaveConfig`, for the rest of
/// the run; if that fails, every use throws that error.
class SaveManager {
public:
    SaveManager() = delete;

    /// Given a function, it saves the result of one call.
    template <class T>
    static void Save(std::string_view key, const T& value) {
        if constexpr (std::is_invocable_v<const T&>) {
            InternalService().Save(key, value());
        } else {
            InternalService().Save(key, value);
        }
    }

    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        return InternalService().Load(key, std::move(defaultValue));
    }

    static std::string Load(std::string_view key, const char* defaultValue) {
        return InternalService().Load(key, defaultValue);
    }

    static bool HasKey(std::string_view key) { return InternalService().HasKey(key); }
    static void DeleteKey(std::string_view key) { InternalService().DeleteKey(key); }
    static void DeleteAll() { InternalService().DeleteAll(); }
    static std::vector<std::string> GetAllKeys() { return InternalService().GetAllKeys(); }

    /// The value as a text, whatever its type.
    static std::optional<std::string> LoadRaw(std::string_view key);
    static void SaveRaw(std::string_view key, const RawValue& value) { InternalService().SaveRaw(key, value); }

private:
    static IRawSaveService& InternalService();
};

} // namespace fennick::persistence
