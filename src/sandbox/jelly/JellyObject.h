#pragma once

#include "engine/render/MeshRenderer.h"
#include "sandbox/jelly/JellyVertex.h"

namespace fennick::sandbox {

/// Makes its object's mesh wobble like jelly: contacts push the vertices away, springs pull them back to rest and
/// damping calms them, and the mesh is bent to match every frame.
class JellyObject final : public Component {
public:
    static void Describe(TypeBuilder<JellyObject>& type);

    /// Spring strength.
    float bounceSpeed = 0;
    /// Pressure of a contact.
    float fallForce = 0;
    /// Share of the velocity lost in a second.
    float stiffness = 0;

    /// Empty until the first frame.
    const std::vector<JellyVertex>& JellyVertices() const { return jellyVertices; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void ApplyPressureToPoint(const Vector3& _point, float _pressure);

    Handle<MeshRenderer> meshFilter;
    Handle<Mesh> mesh;
    std::vector<JellyVertex> jellyVertices;
    std::vector<Vector3> currentMeshVertices;
};

} // namespace fennick::sandbox
