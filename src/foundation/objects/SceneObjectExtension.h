#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::foundation {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    const Handle<T> found = object.Find<T>();
    return found ? *found : object.Add<T>();
}

/// Inactive children are not searched.
template <class T>
T& GetInChildrenOrAddComponent(SceneObject& object) {
    const Handle<T> found = object.FindInChildren<T>();
    return found ? *found : object.Add<T>();
}

template <class T>
bool HasComponent(const SceneObject& object) {
    return static_cast<bool>(object.Find<T>());
}

/// Such as "City->Bank->Door->".
std::string GetParentNameHierarchy(const SceneObject& object);

/// Takes everything below the object along, active or not.
void MoveToLayer(SceneObject& object, int layer);
void MoveToTag(SceneObject& object, const std::string& tag, bool needChildren);

bool IsInLayerMask(const SceneObject& object, LayerMask mask);

} // namespace fennick::foundation
