/*
 * Records the path of an object as a growing list of local poses. `_lastData` is the pose that the
 * next step is measured from, so whatever changes the list must set it too.
 */
#include "persistence/scenestate/PathSaver.h"

#include "engine/scene/Transform.h"

namespace fennick::persistence {

void PathSaver::Describe(TypeBuilder<PathSaver>& type) {
    type.Base<ISaveable>().Field("_minDistance", &PathSaver::_minDistance);
}

void PathSaver::OnFirstFrame() {
    _savedStates.clear();
    CaptureIntermediateState();
}

void PathSaver::OnLateUpdate() {
    // Only the position counts, and the distance must be exceeded: with a `_minDistance` of 1, a
    // step of exactly 1 or a turn on the spot adds nothing.
    if (glm::distance(GetTransform().LocalPosition(), _lastData.LocalPosition) > _minDistance) {
        CaptureIntermediateState();
    }
}

void PathSaver::CaptureIntermediateState() {
    _lastData = TransformData(GetTransform());
    _savedStates.push_back(_lastData);
}

Document PathSaver::CaptureState() {
    return Document::From(_savedStates);
}

void PathSaver::RestoreState(const Document& state) {
    _savedStates =
        state.As<std::optional<std::vector<TransformData>>>(ReadMode::Saved).value_or(std::vector<TransformData>());
    if (_savedStates.empty()) {
        // An all-zero pose would shrink the object to nothing; measure the next step from where it stands.
        _lastData = TransformData(GetTransform());
        return;
    }
    // With the end of the path as the reference, the next update measures no distance and does not
    // record that pose twice.
    _lastData = _savedStates.back();
    _lastData.ApplyTo(GetTransform());
}

} // namespace fennick::persistence
