#pragma once

#include "engine/scene/Component.h"
#include "persistence/scenestate/TransformData.h"

namespace fennick::persistence {

/// Copies the local poses of its whole hierarchy into an asset, and back onto it.
class TransformRecorder final : public Component {
public:
    static void Describe(TypeBuilder<TransformRecorder>& type);

    void RecordTransforms();

    /// Children are matched by their place among their siblings, as far as both the recording and the hierarchy go.
    void LoadTransforms();

private:
    Asset<TransformDataContainer> _container;
};

} // namespace fennick::persistence
