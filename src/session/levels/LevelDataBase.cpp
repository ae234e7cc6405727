/*
 * Binds the stored fields of each kind of level to its members. The concrete kinds name
 * `LevelDataBase` as their base, which holds the list of additions, and add just what their own
 * generator needs. The stored names are separate strings and need not match the members, as with
 * `Template` and `_template`.
 */
#include "session/levels/LevelDataBase.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::session {

namespace {
constexpr const char* Namespace = "Corvane.Core.Runtime.Levels";
}

void ILevelExtensionData::Describe(TypeBuilder<ILevelExtensionData>& type) {
    type.Namespace(Namespace).Abstract();
}

void LevelDataBase::Describe(TypeBuilder<LevelDataBase>& type) {
    type.Namespace(Namespace).Abstract().Field("AdditionsData", &LevelDataBase::_additionsData);
}

// The extension is owned through a `unique_ptr`, so an addition can be moved but not copied.
void LevelDataBase::AdditionData::Describe(TypeBuilder<AdditionData>& type) {
    type.Namespace(Namespace).Field("ExtensionData", &AdditionData::ExtensionData);
}

void TemplateLevelData::Describe(TypeBuilder<TemplateLevelData>& type) {
    type.Namespace(Namespace).Base<LevelDataBase>().Field("Template", &TemplateLevelData::_template);
}

void SceneLevelData::Describe(TypeBuilder<SceneLevelData>& type) {
    type.Namespace(Namespace).Base<LevelDataBase>().Field("BuildIndex", &SceneLevelData::_buildIndex);
}

// Adds no field of its own; its type alone tells it apart from the other kinds.
void RunnerLevelData::Describe(TypeBuilder<RunnerLevelData>& type) {
    type.Namespace(Namespace).Base<LevelDataBase>();
}

void LegacyRunnerLevelData::Describe(TypeBuilder<LegacyRunnerLevelData>& type) {
    type.Namespace(Namespace)
        .Base<LevelDataBase>()
        .Field("_distance", &LegacyRunnerLevelData::_distance)
        .Field("_segments", &LegacyRunnerLevelData::_segments);
}

} // namespace fennick::session
