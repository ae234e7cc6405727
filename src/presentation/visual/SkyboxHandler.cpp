/*
 * Puts a private copy of a look's sky material on the camera's sky, or adopts the material already
 * there when the parameters name none. Disabled parameters change nothing, so a material set
 * earlier stays in use.
 */
#include "presentation/visual/SkyboxHandler.h"

namespace fennick::presentation {

void SkyboxHandler::Describe(TypeBuilder<SkyboxHandler>& type) {
    type.Namespace("Corvane.Modules.Visual.Runtime.Handlers").Field("_skybox", &SkyboxHandler::_skybox);
}

void SkyboxHandler::Init(const SkyParameters& parameters) {
    if (!parameters.Enabled) {
        return;
    }
    if (parameters.Material) {
        SetMaterial(parameters.Material);
    } else if (_skybox && _skybox->material) {
        _material = _skybox->material;
    }
}

void SkyboxHandler::SetMaterial(const Asset<SkyMaterial>& material) {
    if (!material) {
        return;
    }
    _copy = material->Copy();
    _material = _copy.get();
    _skybox->material = _material;
}

} // namespace fennick::presentation
