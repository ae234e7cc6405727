/*
 * Picks one material as the object is created and puts it on the renderers found beneath it, if
 * the flag is set and the list has entries.
 */
#include "game/city/RandomVisual.h"

#include "engine/data/References.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void RandomVisual::Describe(TypeBuilder<RandomVisual>& type) {
    type.Namespace(std::string(UtilsNamespace))
        .Field("_onAwake", &RandomVisual::_onAwake)
        .Field("_materials", &RandomVisual::_materials);
}

void RandomVisual::OnCreate() {
    if (!_onAwake || _materials.empty()) {
        return;
    }
    // Drawn once, before the loop, so that the renderers match. The list is not empty here, so the
    // index is valid.
    const Asset<Material>& material = _materials[Random::Get().Range(0, static_cast<int>(_materials.size()))];
    for (const Handle<MeshRenderer>& renderer : Owner().FindAllInChildren<MeshRenderer>(Search::All)) {
        // Only slot 0 changes; further slots keep their materials.
        renderer->SetMaterial(material, 0);
    }
}

} // namespace fennick::game
