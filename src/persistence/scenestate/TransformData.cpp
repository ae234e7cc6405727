/*
 * Copies local poses out of transforms and back into them, and names the fields under which poses
 * and hierarchies of poses are stored.
 */
#include "persistence/scenestate/TransformData.h"

#include "engine/scene/Transform.h"

namespace fennick::persistence {

void TransformData::Describe(TypeBuilder<TransformData>& type) {
    // Stored data is matched by these names, so changing one cuts off the records written before.
    type.Field("LocalPosition", &TransformData::LocalPosition)
        .Field("LocalRotation", &TransformData::LocalRotation)
        .Field("LocalScale", &TransformData::LocalScale);
}

// Takes a snapshot: later moves of the transform do not reach it.
TransformData::TransformData(const Transform& transform)
    : TransformData(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()) {}

void TransformData::ApplyTo(Transform& transform) const {
    transform.SetLocalPosition(LocalPosition);
    transform.SetLocalRotation(LocalRotation);
    transform.SetLocalScale(LocalScale);
}

void TransformNode::Describe(TypeBuilder<TransformNode>& type) {
    // A node's children are nodes themselves, so a hierarchy is stored as records nested as deep
    // as it goes.
    type.Field("NodeTransformData", &TransformNode::NodeTransformData)
        .Field("ChildrenTransformsData", &TransformNode::ChildrenTransformsData);
}

void TransformDataContainer::Describe(TypeBuilder<TransformDataContainer>& type) {
    type.Field("ParentNode", &TransformDataContainer::ParentNode);
}

} // namespace fennick::persistence
