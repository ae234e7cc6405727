#include "session/levels/LevelExtensions.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "presentation/visual/VisualManager.h"

namespace fennick::session {

namespace {
constexpr const char* Namespace = "Corvane.Core.Runtime.Levels";
}

void BackgroundLevelExtension::Describe(TypeBuilder<BackgroundLevelExtension>& type) {
    type.Namespace(Namespace).Base<ILevelExtensionData>().Field("_template", &BackgroundLevelExtension::_template);
}

void BackgroundLevelExtension::Apply() {
    _instance = Instantiate(*_template);
}

void BackgroundLevelExtension::Clear() {
    if (_instance) {
        Destroy(*_instance);
    }
    _instance = {};
}

void FogLevelExtension::Describe(TypeBuilder<FogLevelExtension>& type) {
    type.Namespace(Namespace)
        .Base<ILevelExtensionData>()
        .Field("_enable", &FogLevelExtension::_enable)
        .Field("_color", &FogLevelExtension::_color)
        .Field("_startDistance", &FogLevelExtension::_startDistance)
        .Field("_endDistance", &FogLevelExtension::_endDistance);
}

void FogLevelExtension::Apply() {
    Fog& fog = Environment::Get().fog;
    fog.isEnabled = _enable;
    fog.color = _color;
    fog.startDistance = _startDistance;
    fog.endDistance = _endDistance;
}

void SkyboxLevelExtension::Describe(TypeBuilder<SkyboxLevelExtension>& type) {
    type.Namespace(Namespace).Base<ILevelExtensionData>().Field("_material", &SkyboxLevelExtension::_material);
}

void VisualLevelExtension::Describe(TypeBuilder<VisualLevelExtension>& type) {
    type.Namespace(Namespace).Base<ILevelExtensionData>().Field("_targetVisual", &VisualLevelExtension::_targetVisual);
}

void VisualLevelExtension::Apply() {
    presentation::VisualManager::SetSelectedVisual(_targetVisual);
}

} // namespace fennick::session
