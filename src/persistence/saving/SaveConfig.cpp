/*
 * Names the saving settings for reading and writing as data, and supplies their defaults. The
 * constructor fills both pointers and the check after a read refuses a null one, so the accessors
 * dereference them without a test of their own.
 */
#include "persistence/saving/SaveConfig.h"

#include "persistence/config/ConfigAttributes.h"
#include "persistence/saving/PreferencesSaveService.h"
#include "persistence/serializers/JsonSerializer.h"

namespace fennick::persistence {

void SaveConfig::Describe(TypeBuilder<SaveConfig>& type) {
    type.Attribute(ConfigAttribute("Saving", ConfigAttribute::UndefinedOrderId))
        .Field("Backend", &SaveConfig::_backend)
        .Field("Serializer", &SaveConfig::_serializer)
        .AfterRead(
            [](SaveConfig& config) { Expect(config._backend && config._serializer, "a Backend and a Serializer"); });
}

SaveConfig::SaveConfig()
    : _backend(std::make_unique<PreferencesSaveService>()), _serializer(std::make_unique<JsonSerializer>()) {}

// `CopyValue` fills the empty pointer from `_backend`, and the caller owns the result.
std::unique_ptr<IRawSaveService> SaveConfig::CopyBackend() const {
    std::unique_ptr<IRawSaveService> copy;
    CopyValue(copy, _backend, {});
    return copy;
}

} // namespace fennick::persistence
