/*
 * Holds a JSON tree and its name in shared content, and converts between tree and text. `Parse`
 * checks the nesting before the library sees the text, and the library's errors leave as
 * `DataError` in both directions.
 */
#include "engine/data/Document.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace fennick::inline engine {
namespace {

// Bounds the depth for code that walks the tree by recursion, as `DataReader` does to find a
// place. Brackets that do not match are left for the parser to report.
void CheckNesting(std::string_view text, std::string_view name) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (isInText) {
            // Skips the letter after a backslash, so an escaped quote does not end the text and
            // brackets after it stay uncounted.
            i += letter == '\\' ? 1 : 0;
            isInText = letter != '"';
        } else if (letter == '"') {
            isInText = true;
        } else if ((letter == ']' || letter == '}') && depth > 0) {
            --depth;
        } else if ((letter == '[' || letter == '{') && ++depth > Document::DeepestNesting) {
            throw DataError(fmt::format("{}: at line {}: expected at most {} levels of nesting", name,
                                        std::ranges::count(text.substr(0, i), '\n') + 1, Document::DeepestNesting));
        }
    }
}

/// The library's message without its "[json.exception...] " label.
std::string_view Problem(const Json::exception& error) {
    const std::string_view message = error.what();
    // If there is no space, `npos` plus 1 is 0 and the whole message is kept.
    return message.substr(message.find(' ') + 1);
}

} // namespace

struct Document::Content {
    Json tree;
    std::string name;
};

Document::Document() : Document(Json(), "value") {}

Document::Document(Json tree, std::string name)
    : _content(std::make_shared<Content>(Content{std::move(tree), std::move(name)})) {}

Document Document::Parse(std::string_view text, std::string name) {
    CheckNesting(text, name);
    Json tree;
    try {
        tree = Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", name, Problem(error)));
    }
    // The name is moved only here, because the error above still needs it.
    return {std::move(tree), std::move(name)};
}

Document Document::From(const ValueType& type, const void* value) {
    Json tree;
    type.write(value, DataWriter(tree));
    return {std::move(tree), "value"};
}

std::string Document::Text() const {
    try {
        // `dump` throws on a text that is not valid UTF-8.
        return Tree().dump();
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", Name(), Problem(error)));
    }
}

const Json& Document::Tree() const {
    return _content->tree;
}

const std::string& Document::Name() const {
    return _content->name;
}

bool Document::operator==(const Document& other) const {
    // Names do not count: equal trees from two files are equal.
    return Tree() == other.Tree();
}

void Codec<Document>::Read(Document& value, const DataReader& data) {
    // Copies the node as a tree of its own. Later errors still give the file's name, but their
    // places start from this node.
    value = Document(data.Node(), data.Source().Name());
}

} // namespace fennick::inline engine
