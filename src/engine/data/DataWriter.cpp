/*
 * Fills in a JSON tree through writers that each point at one node. `Item` and `Member` add a node
 * below and return a writer one level deeper, whose count guards against trees that
 * `Document::Parse` would refuse.
 */
#include "engine/data/DataWriter.h"

#include "engine/core/Errors.h"
#include "engine/data/Document.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace fennick::inline engine {

void DataWriter::Bool(bool value) const {
    *_node = value;
}

void DataWriter::Integer(std::int64_t value) const {
    *_node = value;
}

void DataWriter::Unsigned(std::uint64_t value) const {
    *_node = value;
}

void DataWriter::Number(double value) const {
    if (std::isfinite(value)) {
        *_node = value;
    } else if (std::isnan(value)) {
        // `DataReader::Number` knows these three texts, but takes this one only from a save.
        Text("NaN");
    } else {
        Text(value > 0 ? "Infinity" : "-Infinity");
    }
}

void DataWriter::Float(float value) const {
    // By way of its shortest decimal, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    std::array<char, 32> digits{};
    double shortest = value;
    std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr, shortest);
    // Falls back to the exact value if the short one does not narrow to the same float. NaN equals
    // nothing, so it takes that way too.
    Number(static_cast<float>(shortest) == value ? shortest : value);
}

void DataWriter::Text(std::string_view value) const {
    *_node = value;
}

void DataWriter::Tree(const Json& value) const {
    *_node = value;
}

void DataWriter::BeginList() const {
    *_node = Json::array();
}

DataWriter DataWriter::Item() const {
    // Adding an item can move the earlier ones in memory, which leaves their writers pointing at
    // nothing.
    return Inside(_node->emplace_back());
}

void DataWriter::BeginRecord() const {
    *_node = Json::object();
}

DataWriter DataWriter::Member(std::string_view name) const {
    return Inside((*_node)[std::string(name)]);
}

DataWriter DataWriter::Inside(Json& node) const {
    DataWriter writer(node);
    writer._depth = _depth + 1;
    // A node at depth n lies within n brackets and may open one more, so the last depth allowed is
    // one below the limit.
    if (writer._depth >= Document::DeepestNesting) {
        throw DataError("The value is nested too deeply to be read back");
    }
    return writer;
}

} // namespace fennick::inline engine
