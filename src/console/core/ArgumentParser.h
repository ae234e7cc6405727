#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace fennick::console {

/// Reads the text of one argument as a value of one type. Text that is no such value it refuses with an
/// `ArgumentError` that says why, in words for the developer at the console.
class ArgumentParser {
public:
    virtual ~ArgumentParser() = default;

    /// How the console's messages name the type: "int", "currency".
    virtual std::string TypeName() const = 0;

    virtual std::any Parse(std::string_view text) = 0;
};

/// A parser that keeps what it has read, by text, and reads again only what has since gone: a handle whose object
/// was destroyed.
template <class T>
class CachedParser : public ArgumentParser {
public:
    std::any Parse(std::string_view text) final {
        if (const auto kept = _cache.find(text); kept != _cache.end() && IsStillThere(kept->second)) {
            return kept->second;
        }
        T value = ParseValue(text);
        _cache.insert_or_assign(std::string(text), value);
        return value;
    }

protected:
    virtual T ParseValue(std::string_view text) = 0;

private:
    static bool IsStillThere(const T& value) {
        if constexpr (requires { value.GetObject(); }) {
            return value.GetObject() != nullptr;
        } else {
            return true;
        }
    }

    std::map<std::string, T, std::less<>> _cache;
};

} // namespace fennick::console
