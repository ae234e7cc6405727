/*
 * Converts the object's local pose to a document and back by way of `TransformData`.
 */
#include "persistence/scenestate/SaveableTransform.h"

#include "engine/scene/Transform.h"

namespace fennick::persistence {

void SaveableTransform::Describe(TypeBuilder<SaveableTransform>& type) {
    type.Base<ISaveable>();
}

Document SaveableTransform::CaptureState() {
    _lastData = TransformData(GetTransform());
    return Document::From(_lastData);
}

void SaveableTransform::RestoreState(const Document& state) {
    // The state is read in full first, so one that cannot be read throws before the object moves
    // or `_lastData` changes.
    _lastData = state.As<TransformData>(ReadMode::Saved);
    SetState(_lastData);
}

// Moves the object but leaves `_lastData` alone.
void SaveableTransform::SetState(const TransformData& data) {
    data.ApplyTo(GetTransform());
}

} // namespace fennick::persistence
