#pragma once

#include <string>
#include <vector>

namespace fennick::foundation {

/// Labels the singleton bases, and through them their subclasses.
struct SingletonAttribute {
    /// The short names of the registered, concrete types that carry it.
    static std::vector<std::string> GetListOfSingletonClassNames();
};

} // namespace fennick::foundation
