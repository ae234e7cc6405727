#pragma once

#include <stdexcept>

namespace fennick::inline engine {

/// Something that had to be there was missing or destroyed.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The call makes no sense in the present state.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The caller passed a value that the operation cannot take.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A data file or saved text is not what it should be. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace fennick::inline engine
