/*
 * Describes the generator's configuration and template assets by field name, and holds their
 * random picks and the sum of the chances. The sum is taken once the entries have been read, so
 * code that changes those entries afterwards has to call the update itself. Both picks draw from
 * the caller's random source, and an empty list returns before the draw, which leaves the sequence
 * untouched.
 */
#include "game/city/LevelGenConfig.h"

#include "engine/data/References.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void CellGenConfig::Describe(TypeBuilder<CellGenConfig>& type) {
    type.Namespace(std::string(GenerationNamespace))
        .Field("type", &CellGenConfig::type)
        .Field("size", &CellGenConfig::size)
        .Field("randomRotation", &CellGenConfig::randomRotation)
        .Field("generatorPercent", &CellGenConfig::generatorPercent)
        .Field("needExactNumber", &CellGenConfig::needExactNumber)
        .Field("maxCount", &CellGenConfig::maxCount);
}

void LevelGenConfig::Describe(TypeBuilder<LevelGenConfig>& type) {
    type.Namespace(std::string(GenerationNamespace))
        .Field("_totalPercent", &LevelGenConfig::_totalPercent)
        .Field("GridSize", &LevelGenConfig::GridSize)
        .Field("CellSize", &LevelGenConfig::CellSize)
        .Field("PossibilityRotations", &LevelGenConfig::PossibilityRotations)
        .Field("RoadType", &LevelGenConfig::RoadType)
        .Field("FillType", &LevelGenConfig::FillType)
        .Field("GenOrder", &LevelGenConfig::GenOrder)
        .AfterRead(&LevelGenConfig::UpdateTotalPercent);
}

// Starts from zero, so it may be called again. Chances of 30 and 20 beside an exact-number entry
// of 50 give 50, not 100.
void LevelGenConfig::UpdateTotalPercent() {
    _totalPercent = 0;
    for (const CellGenConfig& entry : GenOrder) {
        if (!entry.needExactNumber) {
            _totalPercent += entry.generatorPercent;
        }
    }
}

Vector3 LevelGenConfig::GetRandomRotation(Random& random) const {
    if (PossibilityRotations.empty()) {
        return {};
    }
    return PossibilityRotations[random.Range(0, static_cast<int>(PossibilityRotations.size()))];
}

void CellTemplateSetup::Describe(TypeBuilder<CellTemplateSetup>& type) {
    type.Namespace(std::string(LevelNamespace))
        .Field("type", &CellTemplateSetup::type)
        .Field("templates", &CellTemplateSetup::templates);
}

void CellTemplatesHolder::Describe(TypeBuilder<CellTemplatesHolder>& type) {
    type.Namespace(std::string(LevelNamespace)).Field("_templatesSetup", &CellTemplatesHolder::_templatesSetup);
}

Asset<GridObject> CellTemplatesHolder::GetRandomTemplate(const Asset<CellType>& type, Random& random) const {
    for (const CellTemplateSetup& setup : _templatesSetup) {
        if (setup.type == type) {
            if (setup.templates.empty()) {
                // An empty list ends the search here, so a second setup of the same type is not
                // tried.
                return {};
            }
            return setup.templates[random.Range(0, static_cast<int>(setup.templates.size()))];
        }
    }
    return {};
}

} // namespace fennick::game
