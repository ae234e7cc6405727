/*
 * Turns a condition that the caller has already worked out into an error of a fixed type, and does
 * nothing when the flag is false. The null and empty errors use the text as their message; the two
 * argument errors take it as a parameter name and add their own default message.
 */
#include "foundation/guards/ExceptionHelper.h"

namespace fennick::foundation {

void ExceptionHelper::ThrowIfNull(bool throwEx, std::string_view exMessage) {
    if (throwEx) {
        throw NullReferenceError(std::string(exMessage));
    }
}

void ExceptionHelper::ThrowIfArgumentNull(bool throwEx, std::string_view exMessage) {
    if (throwEx) {
        throw ArgumentNullError(exMessage);
    }
}

void ExceptionHelper::ThrowIfEmpty(bool throwEx, std::string_view exMessage) {
    if (throwEx) {
        throw EmptyException(exMessage);
    }
}

void ExceptionHelper::ThrowIfArgumentOutOfRange(bool throwEx, std::string_view exMessage) {
    if (throwEx) {
        throw ArgumentOutOfRangeError(exMessage);
    }
}

} // namespace fennick::foundation
