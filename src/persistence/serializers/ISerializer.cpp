/*
 * Moves a value between memory and a stream by way of a `Document` and the bytes that a format
 * makes of it. `Serialize` encodes, checks and only then writes; `DeserializeOrThrow` reads,
 * decodes and fills a new value. `Deserialize` wraps the latter and turns a failure into a log
 * entry and a default value.
 */
#include "persistence/serializers/ISerializer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <istream>
#include <ostream>

namespace fennick::persistence {
namespace {

void CheckSize(std::string_view bytes) {
    if (bytes.size() > ISerializer::LargestSize) {
        throw DataError(fmt::format("Saved data may be at most {} bytes long", ISerializer::LargestSize));
    }
}

std::string ReadToEnd(std::istream& stream) {
    std::string bytes;
    std::array<char, 4096> block{};
    while (stream) {
        // A last read that comes up short sets the fail flag too, yet still delivers bytes, so
        // `gcount` decides how much is kept: 5000 bytes arrive as 4096 and 904.
        stream.read(block.data(), block.size());
        bytes.append(block.data(), stream.gcount());
        // Checked at each block, so that an endless stream is given up soon after the limit.
        CheckSize(bytes);
    }
    if (stream.bad() || !stream.eof()) {
        throw DataError("The stream cannot be read");
    }
    return bytes;
}

} // namespace

bool ISerializer::Serialize(const ValueType& type, const void* obj, std::ostream& stream) const {
    try {
        const std::string bytes = Encode(Document::From(type, obj));
        CheckSize(bytes);
        // Better to fail now, while the caller still has the old save, than at the next load.
        Decode(bytes);
        // The flush brings out a failure that the stream's buffer would hide until after the
        // return.
        if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
            throw DataError("The stream cannot be written");
        }
        return true;
    } catch (...) {
        Log::CurrentException(ShortName(typeid(*this)));
        return false;
    }
}

std::shared_ptr<void> ISerializer::DeserializeOrThrow(const ValueType& type, std::istream& stream) const {
    try {
        const Document document = Decode(ReadToEnd(stream));
        std::shared_ptr<void> value = type.create();
        type.read(value.get(), DataReader(document, ReadMode::Saved));
        return value;
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        // The formats' libraries have exceptions of their own.
        throw DataError(error.what());
    }
}

std::shared_ptr<void> ISerializer::Deserialize(const ValueType& type, std::istream& stream) const {
    try {
        return DeserializeOrThrow(type, stream);
    } catch (...) {
        Log::CurrentException(ShortName(typeid(*this)));
        return type.create();
    }
}

} // namespace fennick::persistence
