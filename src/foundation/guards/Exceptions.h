#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace fennick::foundation {

/// An argument error that says which parameter was at fault.
class ParameterError : public ArgumentError {
public:
    const std::string& ParameterName() const { return _parameterName; }

protected:
    ParameterError(std::string_view parameterName, std::string_view message)
        : ArgumentError(fmt::format("{}{}{}", parameterName, parameterName.empty() ? "" : ": ", message)),
          _parameterName(parameterName) {}

private:
    std::string _parameterName;
};

class ArgumentNullError : public ParameterError {
public:
    explicit ArgumentNullError(std::string_view parameterName, std::string_view message = "argument missing")
        : ParameterError(parameterName, message) {}
};

class ArgumentOutOfRangeError : public ParameterError {
public:
    explicit ArgumentOutOfRangeError(std::string_view parameterName, std::string_view message = "argument out of range")
        : ParameterError(parameterName, message) {}
};

/// An error that may carry the one that led to it.
class ChainedError : public std::logic_error {
public:
    explicit ChainedError(std::string_view message = {}, std::exception_ptr inner = nullptr)
        : std::logic_error(std::string(message)), _inner(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// A text or collection that had to hold something was empty.
class EmptyException : public ChainedError {
public:
    using ChainedError::ChainedError;
};

/// Something was used before it was set up.
class InitializationException : public ChainedError {
public:
    using ChainedError::ChainedError;
};

/// For the end of a `switch` that has no case for the value.
template <Enum TEnum>
class UnsupportedEnumValueException : public ChainedError {
public:
    using ChainedError::ChainedError;

    explicit UnsupportedEnumValueException(TEnum enumValue)
        : ChainedError(
              fmt::format("Value {} of enum {} is not supported.", Spell(enumValue), ShortName(typeid(TEnum)))) {}

private:
    static std::string Spell(TEnum value) {
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<TEnum>>(value)) : std::string(name);
    }
};

/// Reports an error without throwing.
struct DialogException {
    static void ShowError(std::string_view message) { Log::Error("{}", message); }
};

} // namespace fennick::foundation
