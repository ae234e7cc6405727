#pragma once

#include "engine/scene/Component.h"
#include "persistence/scenestate/ISaveable.h"
#include "persistence/scenestate/TransformData.h"

namespace fennick::persistence {

/// Saves the way its object has come: a local pose each time it has moved further than `_minDistance` from the
/// last one, and one on its first frame. Restoring puts it at the end of the path.
class PathSaver final : public Component, public ISaveable {
public:
    static void Describe(TypeBuilder<PathSaver>& type);

    Document CaptureState() override;

    /// A missing or empty path leaves the object where it is, and the path starts again from there.
    void RestoreState(const Document& state) override;
    void CaptureIntermediateState();

    const std::vector<TransformData>& SavedStates() const { return _savedStates; }

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    float _minDistance = 1;
    std::vector<TransformData> _savedStates;
    TransformData _lastData;
};

} // namespace fennick::persistence
