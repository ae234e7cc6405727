/*
 * Scans a typed line once from left to right, with one index that the bracket search and the
 * letter loop both move forward. Blanks between words are skipped, and anything else starts a
 * word. The word joins the list before its first letter is read, so a bare "" leaves an empty word
 * there.
 */
#include "console/core/CommandLine.h"

#include "engine/core/Errors.h"

namespace fennick::console {
namespace {

bool IsSpace(char letter) {
    return letter == ' ' || letter == '\t';
}

/// From an opening bracket to the one that closes it, as typed, quotes and all.
std::size_t EndOfBrackets(std::string_view line, std::size_t at) {
    int depth = 0;
    bool isQuoted = false;
    for (; at < line.size(); ++at) {
        const char letter = line[at];
        if (isQuoted) {
            // Steps over the character after a backslash, so that an escaped quote does not end
            // the string.
            at += letter == '\\' ? 1 : 0;
            isQuoted = letter != '"';
        } else if (letter == '"') {
            isQuoted = true;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if ((letter == ']' || letter == '}') && --depth == 0) {
            // Both kinds of bracket share one count: [{}] goes 1, 2, 1, 0 and ends at the 0.
            return at + 1;
        }
    }
    throw ArgumentError("a bracket is left open");
}

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsSpace(line[at])) {
            ++at;
            continue;
        }
        std::string& word = words.emplace_back();
        if (line[at] == '[' || line[at] == '{') {
            const std::size_t end = EndOfBrackets(line, at);
            word = line.substr(at, end - at);
            at = end;
        }
        // Runs on after a bracketed word too, up to the next blank: [1]x is one word.
        for (bool isQuoted = false; at < line.size() && (isQuoted || !IsSpace(line[at])); ++at) {
            if (line[at] == '"') {
                isQuoted = !isQuoted;
            } else {
                word += line[at];
            }
            if (isQuoted && at + 1 == line.size()) {
                throw ArgumentError("a quote is left open");
            }
        }
    }
    return words;
}

} // namespace fennick::console
