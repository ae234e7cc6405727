#pragma once

#include "foundation/guards/Exceptions.h"

namespace fennick::foundation {

/// Guards that throw when told to. For the two argument errors, `exMessage` is the parameter's name.
struct ExceptionHelper {
    static void ThrowIfNull(bool throwEx, std::string_view exMessage);
    static void ThrowIfArgumentNull(bool throwEx, std::string_view exMessage);
    static void ThrowIfEmpty(bool throwEx, std::string_view exMessage);
    static void ThrowIfArgumentOutOfRange(bool throwEx, std::string_view exMessage);
};

} // namespace fennick::foundation
