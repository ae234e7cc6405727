/*
 * Turns the text of arguments into std::any values for the command registry. An any has to hold
 * exactly the type that its parser is registered under, because the call unpacks it with any_cast,
 * which converts nothing; that is why the number parsers unwrap their optional first.
 */
#include "console/core/BuiltInParsers.h"

#include "console/core/Words.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace fennick::console {
namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw ArgumentError(fmt::format("expected {}, found \"{}\"", what, text));
}

std::optional<float> ReadFloat(std::string_view text) {
    // from_chars takes no leading plus, so +3 is handed on as 3, while +-3 keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, which refuses 1.5x; inf and nan do parse, and fail as not
    // finite.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::any IntParser::Parse(std::string_view text) {
    const auto value = ReadInteger(text);
    if (!value) {
        Refuse("a whole number that fits an int", text);
    }
    return *value;
}

std::any FloatParser::Parse(std::string_view text) {
    const auto value = ReadFloat(text);
    if (!value) {
        Refuse("a finite number", text);
    }
    return *value;
}

std::any BoolParser::Parse(std::string_view text) {
    const std::string word = ToLower(text);
    if (word == "true" || word == "1") {
        return true;
    }
    if (word == "false" || word == "0") {
        return false;
    }
    Refuse("true or false", text);
}

// The command line has already lost its quotes here: "Game" arrives as Game, which is not JSON and
// becomes text.
std::any ValueParser::Parse(std::string_view text) {
    try {
        return Document::Parse(text, "the value typed");
    } catch (const DataError&) {
        // What does not read as data is taken as the text it is.
        return Document::From(std::string(text));
    }
}

} // namespace fennick::console
