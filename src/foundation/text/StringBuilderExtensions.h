#pragma once

#include "foundation/text/StringExtensions.h"

namespace fennick::foundation {

// For building a text up in place. Indices and counts are in characters, as in StringExtensions.h.

/// What the searches give when there is no match.
inline constexpr int NoIndex = -1;

int IndexOf(std::string_view builder, char32_t find, int startIndex = 0, bool ignoreCase = false);

/// `find` must not be empty.
int IndexOf(std::string_view builder, std::string_view find, int startIndex = 0, bool ignoreCase = false);
int IndexOfWhitespace(std::string_view builder, int startIndex = 0);

// These two take a pointer, so that a call shows whether it is to them or to their namesakes that make a new text.

std::string& ReplaceFirst(std::string* builder, std::string_view search, std::string_view replace, int startIndex = 0,
                          int* indexOfReplacementStart = nullptr);
std::string& ReplaceAny(std::string* builder, std::string_view search, char32_t replace, int startIndex = 0);

std::string& Prepend(std::string& builder, std::string_view value);

// Each removes one character, or any of those that `characters` lists.

std::string& TrimStart(std::string& builder, char32_t character = U' ');
std::string& TrimStart(std::string& builder, std::string_view characters);
std::string& TrimEnd(std::string& builder, char32_t character = U' ');
std::string& TrimEnd(std::string& builder, std::string_view characters);
std::string& Trim(std::string& builder, char32_t character = U' ');
std::string& Trim(std::string& builder, std::string_view characters);

std::string& RemoveCharactersAtStart(std::string& builder, int characterCount);
std::string& RemoveCharactersAtEnd(std::string& builder, int characterCount);

/// An empty text starts with nothing, not even another empty one.
bool StartsWith(std::string_view builder, std::string_view substring);
bool StartsWith(std::string_view builder, char32_t character);

bool IsEmpty(std::string_view builder);
bool IsNotEmpty(std::string_view builder);
bool IsEmptyOrWhitespace(std::string_view builder);

/// Not empty, and made of nothing but `target`.
bool IsExclusively(std::string_view builder, char32_t target);

/// Gives the index after the inserted text.
int InsertText(std::string& builder, int index, std::string_view text);

template <SequenceLike Texts = std::initializer_list<std::string_view>>
std::string& AppendChain(std::string& builder, const Texts& elements) {
    for (const auto& element : elements) {
        builder += element;
    }
    return builder;
}

/// Inserts the texts one after the other. `insertionEndIndex` gets the index after the last.
template <SequenceLike Texts = std::initializer_list<std::string_view>>
std::string& InsertChain(std::string& builder, int index, const Texts& elements, int* insertionEndIndex = nullptr) {
    std::string chain;
    const int endIndex = InsertText(builder, index, AppendChain(chain, elements));
    if (insertionEndIndex) {
        *insertionEndIndex = endIndex;
    }
    return builder;
}

template <SequenceLike Texts = std::initializer_list<std::string_view>>
std::string& PrependChain(std::string& builder, const Texts& elements, int* insertionEndIndex = nullptr) {
    return InsertChain(builder, 0, elements, insertionEndIndex);
}

} // namespace fennick::foundation
