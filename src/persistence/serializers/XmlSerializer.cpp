/*
 * Converts a document's tree to XML and back with two recursive functions, `Write` and `Read`,
 * which must stay in step. An element's name tells the kind of value, its attributes hold the
 * member name and the plain value, and its children are the parts of a list or record. What `Read`
 * does not expect it reports through `Fail`, as a `DataError` with the byte offset.
 */
#include "persistence/serializers/XmlSerializer.h"

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace fennick::persistence {
namespace {

// Texts go in attributes, where white space is kept as it is.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& text) {
    // pugixml takes a C string below, which would end at the NUL and lose the rest without an
    // error.
    if (text.find('\0') != std::string::npos) {
        throw DataError("XML cannot hold a text with a NUL in it");
    }
    element.append_attribute(name) = text.c_str();
}

const char* ElementName(const Json& value) {
    if (value.is_structured()) {
        return value.is_array() ? "list" : "record";
    }
    // The JSON library's own names serve for null, number and boolean, and `Read` compares against
    // the same words.
    return value.is_string() ? "text" : value.type_name();
}

void Write(const Json& value, pugi::xml_node element) {
    element.set_name(ElementName(value));
    if (value.is_structured()) {
        for (const auto& item : value.items()) {
            const pugi::xml_node child = element.append_child();
            if (value.is_object()) {
                SetAttribute(child, "name", item.key());
            }
            Write(item.value(), child);
        }
    } else if (!value.is_null()) {
        SetAttribute(element, "value", value.is_string() ? value.get<std::string>() : value.dump());
    }
}

[[noreturn]] void Fail(pugi::xml_node node, std::string_view expected) {
    throw DataError(fmt::format("XML at byte {}: expected {}", node.offset_debug(), expected));
}

const char* Attribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        Fail(element, fmt::format("an attribute \"{}\"", name));
    }
    return attribute.value();
}

Json Read(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (kind == "null") {
        return nullptr;
    }
    if (kind == "text") {
        return Attribute(element, "value");
    }
    if (kind == "number" || kind == "boolean") {
        Json value = Document::Parse(Attribute(element, "value"), "XML").Tree();
        // The attribute may hold any JSON, so a number element with the value `true` parses well
        // and is refused only here.
        if (kind != value.type_name()) {
            Fail(element, fmt::format("a {}", kind));
        }
        return value;
    }
    if (kind != "list" && kind != "record") {
        Fail(element, "null, text, number, boolean, list or record");
    }
    // The root is at depth 1. Plain values have returned by now, so only lists and records count
    // towards the limit, which bounds the recursion.
    if (depth > Document::DeepestNesting) {
        Fail(element, fmt::format("at most {} levels of nesting", Document::DeepestNesting));
    }
    Json parts = kind == "list" ? Json::array() : Json::object();
    for (const pugi::xml_node child : element.children()) {
        // A repeated member name finds the same slot again, so the last one wins.
        Json& part = parts.is_array() ? parts.emplace_back() : parts[Attribute(child, "name")];
        part = Read(child, depth + 1);
    }
    return parts;
}

} // namespace

std::string XmlSerializer::Encode(const Document& document) const {
    pugi::xml_document xml;
    Write(document.Tree(), xml.append_child());
    std::ostringstream text;
    xml.save(text, " ");
    return std::move(text).str();
}

Document XmlSerializer::Decode(std::string_view bytes) const {
    pugi::xml_document xml;
    // Only escapes are decoded: pugixml's default flags would also turn tabs and line ends inside
    // attributes into spaces.
    if (const auto parsed = xml.load_buffer(bytes.data(), bytes.size(), pugi::parse_escapes); !parsed) {
        throw DataError(fmt::format("XML at byte {}: {}", parsed.offset, parsed.description()));
    }
    return {Read(xml.document_element(), 1), DocumentName};
}

} // namespace fennick::persistence
