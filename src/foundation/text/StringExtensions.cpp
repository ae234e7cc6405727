#include "foundation/text/StringExtensions.h"

#include "engine/core/Utf8.h"
#include "foundation/guards/ExceptionHelper.h"
#include "foundation/text/StringBuilderExtensions.h"

namespace fennick::foundation {

bool IsNullOrEmpty(OptionalText value, bool trimSpaces) {
    return trimSpaces ? IsNullOrWhiteSpace(value) : !value || value->empty();
}

bool IsNullOrWhiteSpace(OptionalText value) {
    return !value || IsEmptyOrWhitespace(*value);
}

bool IsNotNullAndNotEmpty(OptionalText value) {
    return !IsNullOrEmpty(value, false);
}

bool IsNotNullAndNotWhiteSpace(OptionalText value) {
    return !IsNullOrWhiteSpace(value);
}

std::string Or(OptionalText value, std::string_view fallback) {
    return NullIfWhiteSpace(value).value_or(std::string(fallback));
}

std::string OrEmpty(OptionalText value) {
    return Or(value, "");
}

std::optional<std::string> NullIfEmpty(OptionalText value) {
    return NullIfWhiteSpace(value);
}

std::optional<std::string> NullIfWhiteSpace(OptionalText value) {
    return IsNullOrWhiteSpace(value) ? std::nullopt : std::optional<std::string>(value);
}

int CountInstancesOf(std::string_view source, std::string_view substring) {
    if (substring.empty()) {
        throw ArgumentError("The text to count must not be empty");
    }
    int count = 0;
    for (auto at = source.find(substring); at != std::string_view::npos;
         at = source.find(substring, at + substring.size())) {
        ++count;
    }
    return count;
}

int CountInstancesOf(std::string_view source, char32_t character) {
    return CountInstancesOf(source, EncodeUtf8({&character, 1}));
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace, int startIndex) {
    std::string result(text);
    ReplaceFirst(&result, search, replace, startIndex);
    return result;
}

std::string ReplaceAny(std::string_view text, std::string_view search, char32_t replace, int startIndex) {
    std::string result(text);
    ReplaceAny(&result, search, replace, startIndex);
    return result;
}

std::string Snip(std::string_view text, int startIndex, int endIndex) {
    if (startIndex < 0) {
        throw ArgumentError("startIndex must not be less than 0");
    }
    if (endIndex < 0) {
        throw ArgumentError("endIndex must not be less than 0");
    }
    if (endIndex < startIndex) {
        throw ArgumentError("endIndex must not be less than startIndex");
    }
    const std::u32string characters = DecodeUtf8(text);
    ExceptionHelper::ThrowIfArgumentOutOfRange(startIndex >= std::ssize(characters),
                                               "startIndex is outside the range of the string!");
    ExceptionHelper::ThrowIfArgumentOutOfRange(endIndex >= std::ssize(characters),
                                               "endIndex is outside the range of the string!");
    return EncodeUtf8(characters.substr(startIndex, endIndex - startIndex + 1));
}

} // namespace fennick::foundation
