#pragma once

#include "persistence/serializers/ISerializer.h"

namespace fennick::persistence {

/// XML with one element for each value: `<record><number name="x" value="1.5"/></record>`. It cannot hold a text
/// with a NUL in it.
class XmlSerializer final : public ISerializer {
public:
    static void Describe(TypeBuilder<XmlSerializer>& type) { type.Base<ISerializer>(); }

private:
    std::string Encode(const Document& document) const override;
    Document Decode(std::string_view bytes) const override;
};

} // namespace fennick::persistence
