/*
 * Checks and fetches typed values from single nodes of a parsed JSON tree. A reader holds pointers
 * to its document and node along with a mode and a scope; going down to an item or member copies
 * the reader with another node, so mode and scope travel along. The accessors test the node's type
 * before they take its value. A mismatch goes through `Expected` to `Fail`, which only then
 * searches the tree for the node's place and throws.
 */
#include "engine/data/DataReader.h"

#include "engine/core/Errors.h"
#include "engine/data/Document.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace fennick::inline engine {
namespace {

/// The way from `from` down to `node`, as in ".children[2].name". Readers do not keep track of where they are,
/// because only a failure needs to know.
std::optional<std::string> PlaceOf(const Json& node, const Json& from) {
    // Nodes are told apart by address, since equal values can occur in many places. An empty text
    // means the node is `from` itself, and `nullopt` that it is not below it.
    if (&node == &from) {
        return "";
    }
    if (from.is_structured()) {
        for (const auto& item : from.items()) {
            if (const auto rest = PlaceOf(node, item.value())) {
                // The way is put together as the calls return, each level putting its own step in
                // front of the rest.
                return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
            }
        }
    }
    return std::nullopt;
}

std::string Summary(const Json& node) {
    constexpr std::size_t LongestQuote = 80;
    if (node.is_array()) {
        return fmt::format("a list of {}", node.size());
    }
    if (node.is_object()) {
        return "a record";
    }
    // With `replace`, invalid UTF-8 in the node gives a replacement character; the default would
    // throw in the middle of reporting another error. The quotes count towards the limit, so a
    // plain text of 78 letters is still quoted in full.
    const std::string text = node.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= LongestQuote ? text : "a long text";
}

} // namespace

DataReader::DataReader(const Document& document, ReadMode mode)
    : _document(&document), _node(&document.Tree()), _mode(mode) {}

bool DataReader::IsNull() const {
    return _node->is_null();
}

bool DataReader::IsText() const {
    return _node->is_string();
}

bool DataReader::IsList() const {
    return _node->is_array();
}

bool DataReader::IsRecord() const {
    return _node->is_object();
}

bool DataReader::Bool() const {
    if (!_node->is_boolean()) {
        Expected("true or false");
    }
    return _node->get<bool>();
}

std::int64_t DataReader::Integer(std::int64_t min, std::int64_t max) const {
    // Found out before the conversion below, which would wrap. 9223372036854775808 would become
    // the lowest 64-bit integer and could pass the range check.
    const bool isHuge = _node->is_number_unsigned() && !std::in_range<std::int64_t>(_node->get<std::uint64_t>());
    // A number with a fraction part is refused even if that is zero, so 3.0 does not pass as 3.
    if (!_node->is_number_integer()) {
        Expected("a whole number");
    }
    const auto value = _node->get<std::int64_t>();
    if (isHuge || value < min || value > max) {
        Expected(fmt::format("a whole number from {} to {}", min, max));
    }
    return value;
}

std::uint64_t DataReader::Unsigned(std::uint64_t max) const {
    // The parser stores numbers from 0 up as unsigned, but a tree filled through
    // `DataWriter::Integer` holds signed ones, so both kinds are let in. A negative number stops
    // here, before it could be converted to a huge one.
    const bool isNatural = _node->is_number_unsigned() || (_node->is_number_integer() && *_node >= 0);
    if (!isNatural || _node->get<std::uint64_t>() > max) {
        Expected(fmt::format("a whole number from 0 to {}", max));
    }
    return _node->get<std::uint64_t>();
}

double DataReader::Number() const {
    using Limits = std::numeric_limits<double>;
    if (_node->is_number()) {
        return _node->get<double>();
    }
    // JSON has no numbers for these.
    if (*_node == "Infinity" || *_node == "-Infinity") {
        return *_node == "Infinity" ? Limits::infinity() : -Limits::infinity();
    }
    // NaN comes back only from a save; in authored data the text ends in the error below.
    if (*_node == "NaN" && _mode == ReadMode::Saved) {
        return Limits::quiet_NaN();
    }
    Expected("a number");
}

float DataReader::Float() const {
    const double precise = Number();
    const auto value = static_cast<float>(precise);
    // 1e39 fits a double but becomes infinity as a float, so it is refused, while a written
    // "Infinity" passes. Mere loss of precision is accepted.
    if (std::isinf(value) && !std::isinf(precise)) {
        Expected("a number that a float can hold");
    }
    return value;
}

const std::string& DataReader::Text() const {
    if (!IsText()) {
        Expected("a text");
    }
    return _node->get_ref<const std::string&>();
}

std::vector<DataReader> DataReader::Items() const {
    if (!IsList()) {
        Expected("a list");
    }
    std::vector<DataReader> items;
    items.reserve(_node->size());
    for (const Json& item : *_node) {
        items.push_back(At(item));
    }
    return items;
}

std::vector<DataReader::Member> DataReader::Members() const {
    if (!IsRecord()) {
        Expected("a record");
    }
    std::vector<Member> members;
    members.reserve(_node->size());
    // Taken by reference, so the names in the result are views of the tree's own keys and last as
    // long as the document.
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
        members.push_back({name, At(value)});
    }
    return members;
}

std::optional<DataReader> DataReader::Find(std::string_view member) const {
    // A node that is no record is an error, not a missing member, so an empty result means only
    // that the name is not there.
    if (!IsRecord()) {
        Expected("a record");
    }
    const auto found = _node->find(member);
    return found != _node->end() ? std::optional(At(*found)) : std::nullopt;
}

DataReader DataReader::Require(std::string_view member) const {
    const auto found = Find(member);
    if (!found) {
        Fail(fmt::format("expected a member \"{}\"", member));
    }
    return *found;
}

void DataReader::AllowOnly(std::span<const std::string_view> members) const {
    // `Members` fails on anything but a record, so that much is checked for saves too.
    for (const auto& [name, value] : Members()) {
        if (_mode == ReadMode::Authored && std::ranges::find(members, name) == members.end()) {
            // Fails at the member's value, so that the message gives the place of the stray member
            // and not that of the record around it.
            value.Fail(fmt::format("unknown member; expected one of {}", fmt::join(members, ", ")));
        }
    }
}

void DataReader::Fail(std::string_view problem) const {
    std::string place = PlaceOf(*_node, _document->Tree()).value_or("");
    // The way ".children[2].name" is shown as "children[2].name"; one that starts in a list, such
    // as "[0]", has no dot to drop.
    if (place.starts_with('.')) {
        place.erase(0, 1);
    }
    throw DataError(fmt::format("{}: at {}: {}", _document->Name(), place.empty() ? "the top" : place, problem));
}

void DataReader::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Summary(*_node)));
}

DataReader DataReader::Within(const ReferenceScope& scope) const {
    DataReader reader = *this;
    reader._scope = scope;
    return reader;
}

DataReader DataReader::At(const Json& node) const {
    DataReader reader = *this;
    reader._node = &node;
    return reader;
}

} // namespace fennick::inline engine
