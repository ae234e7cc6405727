/*
 * Hands both directions to the document's own JSON writer and parser, while the size limit, the
 * trial decoding and the error handling come from the base class.
 */
#pragma once

#include "persistence/serializers/ISerializer.h"

namespace fennick::persistence {

/// Compact JSON text.
class JsonSerializer final : public ISerializer {
public:
    static void Describe(TypeBuilder<JsonSerializer>& type) { type.Base<ISerializer>(); }

private:
    std::string Encode(const Document& document) const override { return document.Text(); }
    Document Decode(std::string_view bytes) const override { return Document::Parse(bytes, DocumentName); }
};

} // namespace fennick::persistence
