/*
 * Walks an object's hierarchy recursively, either building a tree of local poses for the container
 * asset or applying such a tree to the objects. Without a container, both operations do nothing.
 */
#include "persistence/scenestate/TransformRecorder.h"

#include "engine/scene/SceneObject.h"

namespace fennick::persistence {

namespace {

TransformNode Record(const SceneObject& object) {
    TransformNode node{TransformData(object.GetTransform()), std::nullopt};
    // A leaf keeps `nullopt` rather than an empty list.
    if (object.ChildCount() > 0) {
        auto& children = node.ChildrenTransformsData.emplace();
        for (int i = 0; i < object.ChildCount(); ++i) {
            children.push_back(Record(object.Child(i)));
        }
    }
    return node;
}

void Load(const TransformNode& node, SceneObject& object) {
    if (node.ChildrenTransformsData) {
        // The smaller count bounds both sides: with 5 recorded children and 3 present, the last 2
        // records are ignored; with 3 recorded and 5 present, the last 2 objects keep their poses.
        const int count = std::min(static_cast<int>(node.ChildrenTransformsData->size()), object.ChildCount());
        for (int i = 0; i < count; ++i) {
            Load((*node.ChildrenTransformsData)[i], object.Child(i));
        }
    }
    // Poses are local, so applying the parent's after its children's does not disturb them.
    node.NodeTransformData.ApplyTo(object.GetTransform());
}

} // namespace

void TransformRecorder::Describe(TypeBuilder<TransformRecorder>& type) {
    type.Field("_container", &TransformRecorder::_container)
        .Operation("RecordTransforms", &TransformRecorder::RecordTransforms)
        .Operation("LoadTransforms", &TransformRecorder::LoadTransforms);
}

void TransformRecorder::RecordTransforms() {
    if (_container) {
        // The new tree replaces the earlier recording as a whole; nothing is merged.
        _container->ParentNode = Record(Owner());
    }
}

void TransformRecorder::LoadTransforms() {
    if (_container) {
        Load(_container->ParentNode, Owner());
    }
}

} // namespace fennick::persistence
