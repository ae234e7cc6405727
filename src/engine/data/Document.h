#pragma once

#include "engine/data/Codec.h"

#include <memory>
#include <string>

namespace fennick::inline engine {

/// A JSON tree that never changes: a parsed file, or any value on its way to or from a save. Cheap to copy.
///
///     Document::From(record).Text()        Document::Parse(text, key).As<Record>(ReadMode::Saved)
class Document {
public:
    /// Everything that walks a tree recurses, so deeper data is refused at the door.
    static constexpr int DeepestNesting = 100;

    /// Holds null.
    Document();

    /// `name` is what errors call the document. The tree must not be deeper than `DeepestNesting`.
    Document(Json tree, std::string name);

    /// Throws a `DataError` with the line and column.
    static Document Parse(std::string_view text, std::string name);

    static Document From(const ValueType& type, const void* value);

    template <class T>
    static Document From(const T& value) {
        return From(ValueTypeOf<T>, &value);
    }

    /// A default `T` with this document read over it.
    template <class T>
    T As(ReadMode mode) const {
        return DataReader(*this, mode).As<T>();
    }

    /// Compact JSON. Throws a `DataError` for a text that is not UTF-8.
    std::string Text() const;

    const Json& Tree() const;
    const std::string& Name() const;

    bool operator==(const Document& other) const;

private:
    struct Content;

    std::shared_ptr<const Content> _content;
};

/// A field that takes any value, to be given a type later.
template <>
struct Codec<Document> {
    static void Read(Document& value, const DataReader& data);
    static void Write(const Document& value, const DataWriter& data) { data.Tree(value.Tree()); }
};

} // namespace fennick::inline engine
