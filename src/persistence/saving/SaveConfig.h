#pragma once

#include "persistence/config/ObjectConfig.h"
#include "persistence/saving/ISaveService.h"
#include "persistence/serializers/ISerializer.h"

namespace fennick::persistence {

/// Where values are saved, and in what format.
class ISaveConfiguration {
public:
    virtual ~ISaveConfiguration() = default;

    virtual IRawSaveService& Backend() const = 0;

    /// Only the file back end uses it.
    virtual const ISerializer& Serializer() const = 0;
};

/// The game's choice of the two. Left to itself, it is the device's store and JSON.
class SaveConfig final : public ObjectConfig<SaveConfig>, public ISaveConfiguration {
public:
    static void Describe(TypeBuilder<SaveConfig>& type);

    SaveConfig();

    IRawSaveService& Backend() const override { return *_backend; }
    const ISerializer& Serializer() const override { return *_serializer; }

    /// A back end of the same class and settings, which does not depend on this asset.
    std::unique_ptr<IRawSaveService> CopyBackend() const;

private:
    std::unique_ptr<IRawSaveService> _backend;
    std::unique_ptr<ISerializer> _serializer;
};

} // namespace fennick::persistence
