/*
 * Simulates each mesh vertex as a damped spring and writes the result back to the mesh every
 * frame. Collisions change only the velocities; the next update turns these into movement. Vertex
 * records and the position buffer are built together on the first frame and share the same
 * indices.
 */
#include "sandbox/jelly/JellyObject.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void JellyObject::Describe(TypeBuilder<JellyObject>& type) {
    type.Field("bounceSpeed", &JellyObject::bounceSpeed)
        .Field("fallForce", &JellyObject::fallForce)
        .Field("stiffness", &JellyObject::stiffness);
}

void JellyObject::OnCreate() {
    meshFilter = Owner().Find<MeshRenderer>();
}

void JellyObject::OnFirstFrame() {
    // The vertices are rewritten every frame, so the work is done on the renderer's own mesh.
    mesh = meshFilter->OwnMesh();
    const std::vector<Vector3>& rest = mesh->Vertices();
    jellyVertices.clear();
    jellyVertices.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        jellyVertices.emplace_back(static_cast<int>(i), rest[i], rest[i], rest[i]);
    }
    currentMeshVertices = rest;
}

void JellyObject::OnUpdate() {
    const float deltaTime = Time::Get().Delta();
    for (JellyVertex& vertex : jellyVertices) {
        // Spring and damping come before the move, so the position advances by this frame's
        // velocity, which keeps a spring steadier than using the old one.
        vertex.UpdateVelocity(bounceSpeed);
        vertex.Settle(stiffness);
        vertex.currentVertexPosition += vertex.currentVelocity * deltaTime;
        currentMeshVertices[static_cast<std::size_t>(vertex.verticeIndex)] = vertex.currentVertexPosition;
    }
    mesh->SetVertices(currentMeshVertices);
    mesh->RecalculateBounds();
    // Normals depend on the new positions and tangents on the new normals, hence the order.
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
}

// A contact at (10, 0, 0) presses from (11, 0, 0). Before the first frame there are no vertices,
// so a contact has no effect.
void JellyObject::OnCollisionEnter(const Collision& collision) {
    for (const ContactPoint& contact : collision.contacts) {
        // Pushed a tenth further out from the world's origin, as the wobble has always been tuned.
        ApplyPressureToPoint(contact.point + contact.point * 0.1f, fallForce);
    }
}

void JellyObject::ApplyPressureToPoint(const Vector3& _point, float _pressure) {
    for (JellyVertex& vertex : jellyVertices) {
        vertex.ApplyPressureToVertex(GetTransform(), _point, _pressure);
    }
}

} // namespace fennick::sandbox
