/*
 * Builds the error for dereferencing an empty handle.
 */
#include "engine/core/Handle.h"

#include "engine/core/Errors.h"
#include "engine/core/Names.h"

#include <fmt/core.h>

namespace fennick::inline engine {

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = ShortName(pointerType);
    // The type arrives as a pointer, so this drops the star: "Unit*" reads "Unit".
    name.pop_back();
    throw NullReferenceError(fmt::format("The {} is missing or destroyed", name));
}

} // namespace fennick::inline engine
