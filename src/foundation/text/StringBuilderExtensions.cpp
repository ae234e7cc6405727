#include "foundation/text/StringBuilderExtensions.h"

#include "engine/core/Utf8.h"
#include "foundation/guards/ExceptionHelper.h"
#include "foundation/text/CharExtensions.h"

#include <algorithm>

namespace fennick::foundation {

namespace {

/// Where a search from `startIndex` begins. Past the end there is simply nothing to find.
std::u32string::iterator SearchStart(std::u32string& characters, int startIndex) {
    ExceptionHelper::ThrowIfArgumentOutOfRange(startIndex < 0, "startIndex");
    return characters.begin() + std::min<std::ptrdiff_t>(startIndex, std::ssize(characters));
}

std::u32string DecodeForRemoval(std::string_view text, int characterCount) {
    std::u32string characters = DecodeUtf8(text);
    if (characterCount > std::ssize(characters)) {
        throw ArgumentError("characterCount is greater than the length of the builder");
    }
    if (characterCount < 0) {
        throw ArgumentError("characterCount cannot be less than 0");
    }
    return characters;
}

std::string TextOf(char32_t character) {
    return EncodeUtf8({&character, 1});
}

} // namespace

int IndexOf(std::string_view builder, char32_t find, int startIndex, bool ignoreCase) {
    return IndexOf(builder, TextOf(find), startIndex, ignoreCase);
}

int IndexOf(std::string_view builder, std::string_view find, int startIndex, bool ignoreCase) {
    if (find.empty()) {
        throw ArgumentError("The text to find must not be empty");
    }
    std::u32string characters = DecodeUtf8(builder);
    std::u32string wanted = DecodeUtf8(find);
    if (ignoreCase) {
        std::ranges::transform(characters, characters.begin(), ToLower);
        std::ranges::transform(wanted, wanted.begin(), ToLower);
    }
    const auto found = std::search(SearchStart(characters, startIndex), characters.end(), wanted.begin(), wanted.end());
    return found == characters.end() ? NoIndex : static_cast<int>(found - characters.begin());
}

int IndexOfWhitespace(std::string_view builder, int startIndex) {
    std::u32string characters = DecodeUtf8(builder);
    const auto found = std::find_if(SearchStart(characters, startIndex), characters.end(), IsWhitespace);
    return found == characters.end() ? NoIndex : static_cast<int>(found - characters.begin());
}

std::string& ReplaceFirst(std::string* builder, std::string_view search, std::string_view replace, int startIndex,
                          int* indexOfReplacementStart) {
    const int index = IndexOf(*builder, search, startIndex);
    if (index != NoIndex) {
        *builder = EncodeUtf8(DecodeUtf8(*builder).replace(index, DecodeUtf8(search).size(), DecodeUtf8(replace)));
    }
    if (indexOfReplacementStart) {
        *indexOfReplacementStart = index;
    }
    return *builder;
}

std::string& ReplaceAny(std::string* builder, std::string_view search, char32_t replace, int startIndex) {
    std::u32string characters = DecodeUtf8(*builder);
    const std::u32string unwanted = DecodeUtf8(search);
    const auto isUnwanted = [&](char32_t character) { return unwanted.find(character) != std::u32string::npos; };
    std::replace_if(SearchStart(characters, startIndex), characters.end(), isUnwanted, replace);
    return *builder = EncodeUtf8(characters);
}

std::string& Prepend(std::string& builder, std::string_view value) {
    return builder.insert(0, value);
}

std::string& TrimStart(std::string& builder, char32_t character) {
    return TrimStart(builder, TextOf(character));
}

std::string& TrimStart(std::string& builder, std::string_view characters) {
    std::u32string text = DecodeUtf8(builder);
    return builder = EncodeUtf8(text.erase(0, text.find_first_not_of(DecodeUtf8(characters))));
}

std::string& TrimEnd(std::string& builder, char32_t character) {
    return TrimEnd(builder, TextOf(character));
}

std::string& TrimEnd(std::string& builder, std::string_view characters) {
    std::u32string text = DecodeUtf8(builder);
    return builder = EncodeUtf8(text.erase(text.find_last_not_of(DecodeUtf8(characters)) + 1));
}

std::string& Trim(std::string& builder, char32_t character) {
    return Trim(builder, TextOf(character));
}

std::string& Trim(std::string& builder, std::string_view characters) {
    return TrimStart(TrimEnd(builder, characters), characters);
}

std::string& RemoveCharactersAtStart(std::string& builder, int characterCount) {
    return builder = EncodeUtf8(DecodeForRemoval(builder, characterCount).erase(0, characterCount));
}

std::string& RemoveCharactersAtEnd(std::string& builder, int characterCount) {
    std::u32string characters = DecodeForRemoval(builder, characterCount);
    return builder = EncodeUtf8(characters.erase(characters.size() - characterCount));
}

bool StartsWith(std::string_view builder, std::string_view substring) {
    return !builder.empty() && builder.starts_with(substring);
}

bool StartsWith(std::string_view builder, char32_t character) {
    return !builder.empty() && TakeCharacter(builder) == character;
}

bool IsEmpty(std::string_view builder) {
    return builder.empty();
}

bool IsNotEmpty(std::string_view builder) {
    return !builder.empty();
}

bool IsEmptyOrWhitespace(std::string_view builder) {
    while (!builder.empty()) {
        if (!IsWhitespace(TakeCharacter(builder))) {
            return false;
        }
    }
    return true;
}

bool IsExclusively(std::string_view builder, char32_t target) {
    return !builder.empty() && DecodeUtf8(builder).find_first_not_of(target) == std::u32string::npos;
}

int InsertText(std::string& builder, int index, std::string_view text) {
    const std::u32string inserted = DecodeUtf8(text);
    std::u32string characters = DecodeUtf8(builder);
    ExceptionHelper::ThrowIfArgumentOutOfRange(index < 0 || index > std::ssize(characters), "index");
    builder = EncodeUtf8(characters.insert(index, inserted));
    return index + static_cast<int>(inserted.size());
}

} // namespace fennick::foundation
