#include "engine/core/Names.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace fennick::inline engine {

std::string ShortName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view rest = demangled ? demangled.get() : type.name();

    // Template arguments are qualified too, so each "::" takes back the word before it.
    std::string name;
    for (auto scope = rest.find("::"); scope != std::string_view::npos; scope = rest.find("::")) {
        name += rest.substr(0, scope);
        name.erase(name.ends_with(')') ? name.rfind('(') : name.find_last_of("< ") + 1);
        rest.remove_prefix(scope + 2);
    }
    return name.append(rest);
}

} // namespace fennick::inline engine
