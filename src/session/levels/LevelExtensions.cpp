/*
 * Registers the level extensions with the type system and holds the `Apply` and `Clear` bodies too
 * long for the header. A level generator or an enabled `LevelLook` runs `Apply` on a level's
 * extensions, and `Clear` when that level gives way. The background remembers what it spawned so
 * that it can take it down, while fog and visual write to shared state and leave it there.
 */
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
    // Overwrites the handle, so `Clear` must run between two calls or the first copy stays in the
    // scene with nothing to remove it.
    _instance = Instantiate(*_template);
}

void BackgroundLevelExtension::Clear() {
    if (_instance) {
        Destroy(*_instance);
    }
    // Emptied so that a second `Clear` finds nothing to destroy.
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

// Writes all four values even when `_enable` is false, so nothing of the previous level's fog
// remains.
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

void EnvironmentLevelExtension::Describe(TypeBuilder<EnvironmentLevelExtension>& type) {
    type.Namespace(Namespace).Base<ILevelExtensionData>().Field("_colors", &EnvironmentLevelExtension::_colors);
}

void VisualLevelExtension::Describe(TypeBuilder<VisualLevelExtension>& type) {
    type.Namespace(Namespace).Base<ILevelExtensionData>().Field("_targetVisual", &VisualLevelExtension::_targetVisual);
}

void VisualLevelExtension::Apply() {
    presentation::VisualManager::SetSelectedVisual(_targetVisual);
}

void LevelLook::Describe(TypeBuilder<LevelLook>& type) {
    type.Namespace(Namespace).Field("AdditionsData", &LevelLook::_additionsData);
}

void LevelLook::OnEnable() {
    // Runs in list order, so of two fog entries the later one wins.
    for (const LevelDataBase::AdditionData& addition : _additionsData) {
        if (addition.ExtensionData) {
            addition.ExtensionData->Apply();
        }
    }
}

void LevelLook::OnDisable() {
    for (const LevelDataBase::AdditionData& addition : _additionsData) {
        if (addition.ExtensionData) {
            addition.ExtensionData->Clear();
        }
    }
}

} // namespace fennick::session
