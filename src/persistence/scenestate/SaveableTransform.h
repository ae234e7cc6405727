#pragma once

#include "engine/scene/Component.h"
#include "persistence/scenestate/ISaveable.h"
#include "persistence/scenestate/TransformData.h"

namespace fennick::persistence {

/// Saves its object's local pose, so that a child keeps its place relative to its parent.
class SaveableTransform final : public Component, public ISaveable {
public:
    static void Describe(TypeBuilder<SaveableTransform>& type);

    /// The pose last captured or restored.
    const TransformData& LastData() const { return _lastData; }

    Document CaptureState() override;
    void RestoreState(const Document& state) override;
    void SetState(const TransformData& data);

private:
    TransformData _lastData;
};

} // namespace fennick::persistence
