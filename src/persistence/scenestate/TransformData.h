#pragma once

#include "engine/data/References.h"
#include "engine/math/Rotations.h"

#include <optional>
#include <vector>

namespace fennick::inline engine {
class Transform;
}

namespace fennick::persistence {

/// A transform's local pose.
struct TransformData {
    static void Describe(TypeBuilder<TransformData>& type);

    TransformData() = default;
    TransformData(const Vector3& localPosition, const Quaternion& localRotation, const Vector3& localScale)
        : LocalPosition(localPosition), LocalRotation(localRotation), LocalScale(localScale) {}
    explicit TransformData(const Transform& transform);

    void ApplyTo(Transform& transform) const;

    /// A record that nobody filled in is the pose of a new object, which is harmless to apply.
    Vector3 LocalPosition{0};
    Quaternion LocalRotation{1, 0, 0, 0};
    Vector3 LocalScale{1};
};

/// The local poses of a transform and of everything below it.
struct TransformNode {
    static void Describe(TypeBuilder<TransformNode>& type);

    TransformData NodeTransformData;

    /// None for a transform without children.
    std::optional<std::vector<TransformNode>> ChildrenTransformsData;
};

/// A recording of a hierarchy's poses, kept as an asset.
class TransformDataContainer final : public DataAsset {
public:
    static void Describe(TypeBuilder<TransformDataContainer>& type);

    TransformNode ParentNode;
};

} // namespace fennick::persistence
