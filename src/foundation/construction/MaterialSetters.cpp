/*
 * Hands one material to a whole list of components, with the same template code serving colliders
 * and renderers. The list comes from data or, where data leaves it empty, from a search of the
 * owner and its children on creation. Creation only fills the list; the targets change when
 * SetMaterial runs, which data can also call as an operation.
 */
#include "foundation/construction/MaterialSetters.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::foundation {
namespace {

/// The two setters differ only in what they set and in their list's name.
template <class Setter, class Target, class Material>
void DescribeSetter(TypeBuilder<Setter>& type, Asset<Material> Setter::* material, std::string targetsName,
                    std::vector<Handle<Target>> Setter::* targets) {
    type.Namespace("Corvane.Modules.Utils.Setters")
        .Field("_material", material)
        .Field(std::move(targetsName), targets)
        .Operation("SetMaterial", &Setter::SetMaterial)
        .Operation("Reset", &Setter::Reset);
}

template <class Target, class Material>
void SetAll(const std::vector<Handle<Target>>& targets, const Asset<Material>& material) {
    for (const Handle<Target>& target : targets) {
        // A listed target may have been destroyed since the list was filled; its handle then tests
        // false and is passed over.
        if (target) {
            target->SetMaterial(material);
        }
    }
}

} // namespace

void PhysicsMaterialSetter::Describe(TypeBuilder<PhysicsMaterialSetter>& type) {
    DescribeSetter(type, &PhysicsMaterialSetter::_material, "_colliders", &PhysicsMaterialSetter::_colliders);
}

void PhysicsMaterialSetter::SetMaterial() {
    SetAll(_colliders, _material);
}

// Replaces the whole list, including one given in data, and leaves the materials as they are.
void PhysicsMaterialSetter::Reset() {
    _colliders = Owner().FindAllInChildren<Collider>();
}

void PhysicsMaterialSetter::OnCreate() {
    if (_colliders.empty()) {
        Reset();
    }
}

void MaterialSetter::Describe(TypeBuilder<MaterialSetter>& type) {
    DescribeSetter(type, &MaterialSetter::_material, "_renderers", &MaterialSetter::_renderers);
}

void MaterialSetter::SetMaterial() {
    SetAll(_renderers, _material);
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
