/*
 * Dents a mesh by moving its vertices near each contact point. The first frame takes two copies of
 * the vertices: one stays as the reference for how far each has moved, the other gathers the dents
 * from hit to hit. Each dent then goes to the drawn mesh and to the collider.
 */
#include "game/damage/DeformationObject.h"

#include "engine/data/References.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace fennick::game {

void DeformationObject::Describe(TypeBuilder<DeformationObject>& type) {
    type.Field("maxDeform", &DeformationObject::maxDeform)
        .Field("damageFalloff", &DeformationObject::damageFalloff)
        .Field("_deformRadius", &DeformationObject::_deformRadius)
        .Field("_damageMultiplay", &DeformationObject::_damageMultiplay)
        .Field("filter", &DeformationObject::filter)
        .Field("coll", &DeformationObject::coll)
        .Field("startingVerticies", &DeformationObject::startingVerticies)
        .Field("meshVerticies", &DeformationObject::meshVerticies)
        .Field("_points", &DeformationObject::_points)
        .Field("_currentScore", &DeformationObject::_currentScore)
        .Field("_isDestroing", &DeformationObject::_isDestroing);
}

void DeformationObject::OnCreate() {
    // Both handles are looked up on this object and replace whatever the fields held. Either may
    // be null: without a renderer nothing dents, without a collider only the drawn mesh does.
    filter = Owner().Find<MeshRenderer>();
    coll = Owner().Find<MeshCollider>();
}

void DeformationObject::OnFirstFrame() {
    if (filter && filter->GetMesh()) {
        startingVerticies = filter->GetMesh()->Vertices();
        // The two lists must keep the same length and order, because `AddDepresion` compares them
        // index by index.
        meshVerticies = startingVerticies;
    }
}

void DeformationObject::OnCollisionEnter(const Collision& collision) {
    for (const ContactPoint& contact : collision.contacts) {
        // Each contact is a dent of its own, so a vertex within reach of two contacts can move
        // twice in one collision.
        AddDepresion(contact.point, _deformRadius, _damageMultiplay);
    }
}

void DeformationObject::AddDepresion(const Vector3& point, float radius, float damageMultiply) {
    // The list is empty until the first frame has run, or if there was no mesh. The radius is a
    // divisor below, so it must be above 0.
    if (!filter || meshVerticies.empty() || radius <= 0) {
        return;
    }
    // Vertices are stored in the mesh's own space, so the point must be brought there before
    // distances are measured.
    const Vector3 local = GetTransform().ToLocal(point);
    for (std::size_t i = 0; i < meshVerticies.size(); ++i) {
        Vector3& vertex = meshVerticies[i];
        const float distance = glm::distance(vertex, local);
        const float moved = glm::distance(startingVerticies[i], vertex);
        if (distance >= radius || moved >= maxDeform) {
            continue;
        }
        // Falls with distance: at a quarter of the radius, a falloff of 1 gives 0.75 and a falloff
        // of 2 gives 0.5.
        const float strength = 1 - distance / radius * damageFalloff;
        for (int axis = 0; axis < 3; ++axis) {
            vertex[axis] -= std::clamp(strength * local[axis], 0.0f, maxDeform) * damageMultiply;
        }
    }
    Mesh& mesh = filter->OwnMesh();
    mesh.SetVertices(meshVerticies);
    if (coll) {
        // Handed over after the vertices are set, so that later collisions meet the dented shape.
        coll->SetMesh(Asset<Mesh>(&mesh));
    }
}

} // namespace fennick::game
