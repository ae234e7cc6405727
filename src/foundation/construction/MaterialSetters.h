#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace fennick::foundation {

/// Gives each of its colliders one physics material. Without a list from data, it takes every collider on and
/// below its object.
class PhysicsMaterialSetter final : public Component {
public:
    static void Describe(TypeBuilder<PhysicsMaterialSetter>& type);

    void SetMaterial();
    void Reset();

private:
    void OnCreate() override;

    Asset<PhysicsMaterial> _material;
    std::vector<Handle<Collider>> _colliders;
};

/// Gives each of its renderers one material, in its first slot. Without a list from data, it takes every renderer
/// on and below its object.
class MaterialSetter final : public Component {
public:
    static void Describe(TypeBuilder<MaterialSetter>& type);

    void SetMaterial();
    void Reset();

private:
    void OnCreate() override;

    Asset<Material> _material;
    std::vector<Handle<Renderer>> _renderers;
};

} // namespace fennick::foundation
