/*
 * Keeps a renderer's materials by slot and its place in `Rendering`. A slot can hold a shared
 * material and a private copy, and the copy wins; an empty slot is drawn with `PlainMaterial`.
 */
#include "engine/render/Renderer.h"

#include "engine/data/References.h"
#include "engine/render/Rendering.h"

namespace fennick::inline engine {
namespace {

template <class T>
T& SlotOf(std::vector<T>& slots, int slot) {
    if (slot < 0) {
        throw ArgumentError("A material slot cannot be negative");
    }
    // Slot 3 of an empty list makes four entries, three of them unused. The reference returned
    // holds only until the list grows again.
    slots.resize(std::max<std::size_t>(slots.size(), slot + 1));
    return slots[slot];
}

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("tint", &Renderer::_tint)
        .Field("materials", &Renderer::_materials)
        .Field("castsShadow", &Renderer::_castsShadow);
}

Asset<Material> Renderer::GetMaterial(int slot) const {
    // A negative slot becomes a huge index, fails both range tests and yields an empty asset.
    const auto index = static_cast<std::size_t>(slot);
    if (index < _ownMaterials.size() && _ownMaterials[index]) {
        return _ownMaterials[index].get();
    }
    return index < _materials.size() ? _materials[index] : Asset<Material>();
}

void Renderer::SetMaterial(Asset<Material> material, int slot) {
    // Handing back the slot's private material must not reach the reset below, which would destroy
    // it.
    if (material && material == GetMaterial(slot)) {
        return;
    }
    SlotOf(_materials, slot) = material;
    if (slot < std::ssize(_ownMaterials)) {
        _ownMaterials[slot].reset();
    }
}

Material& Renderer::OwnMaterial(int slot) {
    auto& own = SlotOf(_ownMaterials, slot);
    if (!own) {
        // The new entry is still null, so the copy is taken from the shared material or the plain
        // one.
        own = MaterialToDraw(slot).Copy();
    }
    return *own;
}

void Renderer::OnEnable() {
    Rendering::Get().Add(*this);
}

void Renderer::OnDisable() {
    Rendering::Get().Remove(*this);
}

const Material& Renderer::MaterialToDraw(int slot) const {
    const Material* material = GetMaterial(slot).Get();
    return material ? *material : PlainMaterial();
}

} // namespace fennick::inline engine
