#pragma once

#include "persistence/serializers/ISerializer.h"

namespace fennick::persistence {

/// CBOR. Vectors, rotations and colours are written member by member, as in Surrogates.h.
class BinarySerializer final : public ISerializer {
public:
    static void Describe(TypeBuilder<BinarySerializer>& type) { type.Base<ISerializer>(); }

private:
    std::string Encode(const Document& document) const override;
    Document Decode(std::string_view bytes) const override;
};

} // namespace fennick::persistence
