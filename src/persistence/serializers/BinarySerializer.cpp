#include "persistence/serializers/BinarySerializer.h"

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

namespace fennick::persistence {
namespace {

/// The top three bits of an item's first byte.
enum class Kind : std::uint8_t { Natural, Negative, Bytes, Text, List, Record, Tag, Simple };

std::string_view Take(std::string_view& rest, std::uint64_t count) {
    if (count > rest.size()) {
        throw DataError("The binary data ends too soon");
    }
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

struct Head {
    Kind kind;
    /// A value or a length.
    std::uint64_t argument;
};

Head TakeHead(std::string_view& rest) {
    // The low five bits are the argument or, from 24 to 27, say that it follows in 1, 2, 4 or 8 bytes.
    const auto first = static_cast<std::uint8_t>(Take(rest, 1).front());
    Head head{static_cast<Kind>(first >> 5), first & 31U};
    if (head.argument > 27 || head.kind == Kind::Bytes || head.kind == Kind::Tag) {
        throw DataError("The binary data holds a kind of item that is never written");
    }
    if (head.argument >= 24) {
        for (const char byte : Take(rest, 1U << (std::exchange(head.argument, 0) - 24))) {
            head.argument = head.argument << 8 | static_cast<std::uint8_t>(byte);
        }
    }
    return head;
}

/// The library's reader recurses into lists, records and open-ended texts, and cannot be told to stop. This walk
/// does not recurse, and lets through only what is shallow and as long as it says.
void CheckShape(std::string_view rest) {
    for (std::vector<std::uint64_t> itemsLeft = {1}; !itemsLeft.empty();) {
        if (itemsLeft.back()-- == 0) {
            itemsLeft.pop_back();
            continue;
        }
        const auto [kind, length] = TakeHead(rest);
        if (kind == Kind::Text) {
            Take(rest, length);
        } else if (kind == Kind::List || kind == Kind::Record) {
            if (length > rest.size()) {
                throw DataError("The binary data ends too soon");
            }
            if (std::ssize(itemsLeft) > Document::DeepestNesting) {
                throw DataError("The binary data is nested too deeply");
            }
            itemsLeft.push_back(kind == Kind::Record ? 2 * length : length);
        }
    }
}

} // namespace

std::string BinarySerializer::Encode(const Document& document) const {
    std::string bytes;
    Json::to_cbor(document.Tree(), bytes);
    return bytes;
}

Document BinarySerializer::Decode(std::string_view bytes) const {
    CheckShape(bytes);
    return {Json::from_cbor(bytes), DocumentName};
}

} // namespace fennick::persistence
