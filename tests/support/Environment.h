#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace fennick {

/// Sets an environment variable, or with no value removes it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* former = std::getenv(name)) {
            _former = former;
        }
        Set(value);
    }

    ~ScopedVariable() { Set(_former); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _former;
};

} // namespace fennick
