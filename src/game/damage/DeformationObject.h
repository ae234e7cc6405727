#pragma once

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fennick::game {

/// A mesh that dents where it is hit, each vertex by at most `maxDeform` from where it started.
class DeformationObject : public Component {
public:
    static void Describe(TypeBuilder<DeformationObject>& type);

    /// `point` is in world space.
    void AddDepresion(const Vector3& point, float radius, float damageMultiply);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    float maxDeform = 0.1f;
    float damageFalloff = 1;
    float _deformRadius = 1;
    float _damageMultiplay = 1;
    Handle<MeshRenderer> filter;
    Handle<MeshCollider> coll;
    std::vector<Vector3> startingVerticies;
    std::vector<Vector3> meshVerticies;
    // Kept for the data; nothing reads them.
    std::vector<Vector3> _points;
    float _currentScore = 0;
    bool _isDestroing = false;
};

} // namespace fennick::game
