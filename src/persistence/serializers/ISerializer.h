#pragma once

#include "engine/data/Document.h"
#include "engine/data/TypeBuilder.h"

#include <iosfwd>

namespace fennick::persistence {

/// Writes any value that has a `Codec` into a stream, and reads one back as the type asked for. It never throws:
/// an error goes to the log. Text is always UTF-8.
class ISerializer {
public:
    /// In bytes. Nothing longer is written or read.
    static constexpr std::size_t LargestSize = std::size_t{16} << 20;

    virtual ~ISerializer() = default;

    /// Whether it succeeded. A value that could not be read back is not written at all.
    template <class T>
    bool Serialize(const T& obj, std::ostream& stream) const {
        return Serialize(ValueTypeOf<T>, &obj, stream);
    }

    /// Reads to the end of the stream. After an error it gives a default `T`.
    template <class T>
    T Deserialize(std::istream& stream) const {
        return std::move(*static_cast<T*>(Deserialize(ValueTypeOf<T>, stream).get()));
    }

    bool Serialize(const ValueType& type, const void* obj, std::ostream& stream) const;
    std::shared_ptr<void> Deserialize(const ValueType& type, std::istream& stream) const;

    /// Like `Deserialize`, but throws a `DataError` rather than logging it, for a caller who acts on the fault.
    std::shared_ptr<void> DeserializeOrThrow(const ValueType& type, std::istream& stream) const;

protected:
    /// What errors call the bytes.
    static constexpr const char* DocumentName = "saved data";

private:
    // A format is these two. They throw, and `Decode` must stand up to any bytes at all.
    virtual std::string Encode(const Document& document) const = 0;
    virtual Document Decode(std::string_view bytes) const = 0;
};

} // namespace fennick::persistence
