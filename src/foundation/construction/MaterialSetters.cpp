#include "foundation/construction/MaterialSetters.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::foundation {

void PhysicsMaterialSetter::Describe(TypeBuilder<PhysicsMaterialSetter>& type) {
    type.Namespace("Corvane.Modules.Utils.Setters")
        .Field("_material", &PhysicsMaterialSetter::_material)
        .Field("_colliders", &PhysicsMaterialSetter::_colliders)
        .Operation("SetMaterial", &PhysicsMaterialSetter::SetMaterial)
        .Operation("Reset", &PhysicsMaterialSetter::Reset);
}

void PhysicsMaterialSetter::SetMaterial() {
    for (const Handle<Collider>& collider : _colliders) {
        if (collider) {
            collider->SetMaterial(_material);
        }
    }
}

void PhysicsMaterialSetter::Reset() {
    _colliders = Owner().FindAllInChildren<Collider>();
}

void PhysicsMaterialSetter::OnCreate() {
    if (_colliders.empty()) {
        Reset();
    }
}

void MaterialSetter::Describe(TypeBuilder<MaterialSetter>& type) {
    type.Namespace("Corvane.Modules.Utils.Setters")
        .Field("_material", &MaterialSetter::_material)
        .Field("_renderers", &MaterialSetter::_renderers)
        .Operation("SetMaterial", &MaterialSetter::SetMaterial)
        .Operation("Reset", &MaterialSetter::Reset);
}

void MaterialSetter::SetMaterial() {
    for (const Handle<Renderer>& renderer : _renderers) {
        if (renderer) {
            renderer->SetMaterial(_material);
        }
    }
}

void MaterialSetter::Reset() {
    _renderers = Owner().FindAllInChildren<Renderer>();
}

void MaterialSetter::OnCreate() {
    if (_renderers.empty()) {
        Reset();
    }
}

} // namespace fennick::foundation
